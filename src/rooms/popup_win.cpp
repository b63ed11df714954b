/*
 * Shows the winning screen, hands out one star and leads back to the reception. The dimming comes
 * first, then the panel and the button grow, and confetti is thrown three times. A tap on the
 * background, the button or the cross takes the same path: bounce, star, a pause once the star has
 * landed, then hide() and the change of scene. tapped_ and star_given_ keep that path and the star
 * from happening twice.
 */
#include "rooms/popup_win.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

constexpr std::string_view confetti_emitter = "ConfettiEmitter";
constexpr int confetti_kinds = 8;

std::string picture(std::string_view name) {
    return "images/winning_sceene/" + std::string(name);
}

// The radius is drawn once per kind, around 400, so the kinds spread differently. A piece lives
// 5000 ms and starts to shrink after 4000.
ParticleType confetti_type(int kind, Random& random) {
    return {.imagePath = {picture("point_0" + std::to_string(kind) + ".png")},
            .imageWidth = 18,
            .imageHeight = 20,
            .velocityStart = -10,
            .velocityVariation = -50,
            .directionVariation = 30,
            .weight = 0.001f,
            .rotationVariation = 20,
            .scaleStart = 0.1f,
            .scaleVariation = 1,
            .scaleMax = 1,
            .scaleInSpeed = 15,
            .scaleOutSpeed = -1,
            .scaleOutDelay = 4000ms,
            .emissionShape = ParticleType::disc,
            .emissionRadius = 400 + random.whole(-50, 50),
            .lifeTime = 5000ms,
            .killOutsideScreen = true};
}

}  // namespace

// The layers are added in the order in which the class declares these members, not in the order of
// this list.
WinPopup::WinPopup(Group& parent, Room& game_ref)
    : GameObject(parent, game_ref.context()),
      game_ref_(game_ref),
      dimming_(add_dimming(*this, *add_layer("back"), content_center)),
      tap_area_(add_layer("rect")->new_rect(visible_area().size(), colors::clear, content_center)),
      middle_(*add_layer("middle")),
      button_(*add_layer("button")),
      front_(*add_layer("front")) {
    // Must come before the listening, as it creates the close button.
    furnish();
    listen(tap_area_);
    listen(button_);
    listen(*close_button_);
    tween(dimming_, {.alpha = 0.5f}, 1000ms).then([this] { pop_up(); });
}

void WinPopup::furnish() {
    middle_.new_image(picture("pop_up_winning_screen.png"), {290, 290});
    middle_.new_image(picture("good_job.png"), {205, 40}, {0, -80});
    close_button_ = middle_.new_image(ui_picture("button_x_exit.png"), {40, 40}, {115, -115});
    button_.new_image(picture("button.png"), {170, 65});
    button_.new_image(picture("star.png"), {25, 25});
    button_.new_image(picture("v.png"), {43, 41}, {55, -3});
    button_.new_text("1", {display_font, 35}, {-40, 0});
    for (Group* layer : {&middle_, &button_}) {
        // The parts above are placed relative to their layer's middle, so moving the layer centres
        // them all. The tiny scale hides them until pop_up().
        layer->move_to(content_center);
        layer->set_scale(speck);
    }

    Particles& particles = engine().particles;
    Emitter& emitter = particles.create_emitter(confetti_emitter, {.position = content_center});
    front_.insert(emitter);
    for (int kind = 1; kind <= confetti_kinds; ++kind) {
        const std::string name = "confetti" + std::to_string(kind) + "_particles";
        particles.create_type(name, confetti_type(kind, random()));
        emitter.attach(name, 20, 100ms);
    }
}

void WinPopup::pop_up() {
    sounds().play_one_of("celebrate", 6);
    tween(button_, {.scale = 1}, 200ms, easing::out_back);
    tween(middle_, {.scale = 1}, 200ms, easing::out_back).then([this] {
        every("pop", 500ms, 3, [this] { throw_confetti(); });
    });
}

void WinPopup::throw_confetti() {
    sounds().play_sound("confetti");
    // Looked up by name for each throw, and left out if the emitter is gone.
    if (Emitter* emitter = engine().particles.find_emitter(confetti_emitter)) emitter->start();
}

void WinPopup::listen(Node& node) {
    // Runs when the star has landed. hide() merely begins a fade of 600 ms, so the popup still
    // exists when go_to() is called after it.
    const auto leave = [this] {
        after("scene_t", 1000ms, [this] {
            hide();
            context().go_to("scene_reception", 300ms);
        });
    };
    on_grab(node, {.released = [this, &node, leave](const Touch&) {
                // One flag for all three nodes: the first release counts, wherever it happens, and
                // later ones are ignored.
                if (std::exchange(tapped_, true)) return;
                engine().scenes.approach("scene_reception");
                ui_effects().house_bounce(node, bounce_times::brisk,
                                          {.callback = [this, leave] { credit_star(leave); }});
            }});
}

void WinPopup::credit_star(Callback landed) {
    // If the star has been given already, landed is dropped without being called.
    if (std::exchange(star_given_, true)) return;
    game_ref_.star_counter().add_coins(1, {.from = content_center,
                                           .group = &front_,
                                           .offset = {x, y - 10},
                                           .gift = true,
                                           .callback = std::move(landed)});
}

void WinPopup::hide() {
    // Calls off a departure that is still waiting. When hide() is called by that timer itself, the
    // change of scene follows all the same.
    cancel_timer("scene_t");
    // Gives the star to a player who never tapped; after a tap that has credited it, this does
    // nothing.
    credit_star({});
    engine().stage.set_focus(nullptr);
    tween(*this, {.alpha = 0}, 600ms).then([this] { destroy(); });
}

}  // namespace dovrana
