/*
 * Plays the frog's attack as a chain: a lick raises the frog, a timer leads to the strike, and the
 * returning tongue lowers the frog and takes a step from the bar. Each stage starts the next
 * through a timer or a finished transition, so an attack is called off by cancelling those names.
 * The danger flag is set at the start of the chain and cleared by its last stage or by the cancel.
 */
#include "minigames/butterfly/frog.hpp"

#include "minigames/butterfly/butterfly.hpp"
#include "minigames/butterfly/butterfly_game.hpp"

namespace dovrana {
namespace {

constexpr Size body_size{113, 119};
// Enough to hide all of it: the body is 119 tall, and the 220 tall tongue at rest, with its corner
// 100 below the origin, reaches 120 above it.
constexpr float hiding_depth = 150;

// Every piece is placed by its bottom right corner.
constexpr Vec2 tongue_swallowed{60, 150};
constexpr Vec2 tongue_rest{60, 100};
constexpr TweenGoal tongue_in{.x = tongue_rest.x, .y = tongue_rest.y, .rotation = 0};
constexpr TweenGoal tongue_out{.x = -50, .y = -70, .scale = 1, .rotation = -25};

Node& add_piece(Group& layer, std::string picture, Size size, Vec2 corner = {}) {
    Node& piece = layer.new_image(std::move(picture), size, corner);
    set_reference_point(piece, ReferencePoint::bottom_right);
    return piece;
}

}  // namespace

// The layers are declared before the tongue and the pupil in the class, so they exist by the time
// those are built into them.
Frog::Frog(Group& parent, ButterflyGame& game)
    : GameObject(parent, game.context()),
      game_(game),
      back_(*add_layer("back")),
      front_(*add_layer("front")),
      tongue_(add_piece(back_, game.picture("frog_tong.png"), {141, 220}, tongue_rest)),
      pupil_(add_piece(front_, game.picture("frog_pupil.png"), {5, 5}, {-44, -75})) {
    move_to({visible_area().right, visible_area().bottom + hiding_depth});
    // The tongue runs between the inside of the mouth and the rest of the frog.
    add_piece(back_, game.picture("frog_throat.png"), body_size).to_back();
    add_piece(front_, game.picture("frog_open.png"), body_size).to_back();
    // The tongue stays a speck until the first show gives it its full size.
    tongue_.set_scale(0.001f);
}

void Frog::show() {
    tween("up", *this, {.y = visible_area().bottom}, 200ms, easing::in_sine);
    tongue_.set_scale(1);
    tongue_.move_to(tongue_swallowed);
    tween("move_tounge", tongue_, tongue_in, 1000ms);
}

void Frog::hide() {
    tween("down", *this, {.y = visible_area().bottom + hiding_depth}, 200ms, easing::out_sine)
        .then([this] { game_.butterfly().calm_down(); });
}

void Frog::lick() {
    danger_ = true;
    show();
    sounds().play_one_of("pollen_frog", 3);
    after("lick", Duration(random().between(1000, 2000)), [this] { strike(); });
}

void Frog::cancel_lick() {
    danger_ = false;
    cancel_timer("lick");
    // These names must match those of the tweens in show, strike and catch_butterfly.
    for (const auto* name : {"tounge_out", "tounge_in", "up", "move_tounge"}) {
        cancel_transition(name);
    }
    hide();
    tongue_.move_to(tongue_rest);
    tongue_.rotation = 0;
}

void Frog::strike() {
    tween("tounge_out", tongue_, tongue_out, 300ms).then([this] { catch_butterfly(); });
    tween("pupil_move", pupil_, {.rotation = -30}, 300ms).then([this] {
        tween("pupil_back", pupil_, {.rotation = 0}, 100ms);
    });
}

void Frog::catch_butterfly() {
    // The knock comes with the tongue fully out, 300 ms into the strike. The step is lost another
    // 100 ms later, once the tongue is in.
    game_.butterfly().knock();
    sounds().play_sound("pollen_frog_catch");
    tween("tounge_in", tongue_, tongue_in, 100ms).then([this] {
        hide();
        danger_ = false;
        game_.removePoints();
    });
}

}  // namespace dovrana
