/*
 * Builds the bottle and the recipe, and supplies the moves from which a concrete puzzle makes its
 * game. The derived class adds liquid, moves the surface to match and then calls mistake or cheer,
 * both of which lock the ingredients through touchable_. After a mistake the undo button empties
 * the bottle through the derived class and unlocks them again. Every height in the bottle is a
 * level above its bottom, which height_of turns into a y that grows downwards.
 */
#include "rooms/mixing_puzzle.hpp"

namespace dovrana {
namespace {

constexpr Size bottle_size{75, 105};
constexpr float surface_offset =
    24;  // from the liquid's top to the middle of the surface's picture

}  // namespace

// The groups join the bottle in the order in which the class declares them, whatever the order of
// this list, so moving a declaration also changes how the layers stack.
MixingPuzzle::MixingPuzzle(Group& parent, Room& room, const MixingSpec& spec)
    : Puzzle(parent, room, spec.frame),
      bottle_(card_.new_group()),
      liquids_(bottle_.new_group()),
      surface_(bottle_.new_group()),
      bottle_middle_(bottle_.new_group()),
      spec_(spec),
      bottle_front_(bottle_.new_group()),
      liquid_top_(surface_.new_image(picture("lotion_top.png"), bottle_size)),
      undo_btn_(bottle_front_.new_image(ui_picture("button_back.png"), {59, 58}, {90, 150})) {
    bottle_.new_image(picture("bottle_back.png"), bottle_size, {0, spec.bottle_y}).to_back();
    bottle_front_.new_image(picture("bottle_front.png"), bottle_size, {0, spec.bottle_y}).to_back();
    // A second copy of the same picture, in faint white, goes into the group after liquid_top_.
    // Only liquid_top_ takes the colour of the mix.
    surface_.new_image(picture("lotion_top.png"), bottle_size).color = colors::white.faded(0.2f);
    surface_.y = height_of(0) + surface_offset;
    surface_.visible = bottle_.visible = false;
    define_puff("Cloud", "cloud.png", {75, 43});

    // The button stays a speck until a mix is spoilt, and undo shrinks it to a speck again after
    // its bounce.
    undo_btn_.set_scale(speck);
    on_grab(undo_btn_, {.accept = [this] { return !is_closing(); },
                        .began =
                            [this](const Touch&) {
                                if (spec_.undo_clicks) sounds().buttonSound();
                            },
                        .released = [this](const Touch&) { undo(); }});
}

void MixingPuzzle::reveal(std::span<const Term> recipe) {
    bottle_.visible = true;
    back_.new_image(picture("box.png"), spec_.holder_size, {0, spec_.equation_y});
    // Neighbouring terms stand two spreads apart with a plus sign halfway, and the row is centred
    // on 0. Three terms at spread 40 stand at -80, 0 and 80 with signs at -40 and 40; two terms at
    // spread 50 stand at -50 and 50 with the sign at 0.
    const float spread = recipe.size() == 2 ? spec_.pair_spread : 40;
    float place = -spread * static_cast<float>(recipe.size() - 1);
    for (const Term& term : recipe) {
        if (&term != &recipe.front()) {
            middle_.new_image(picture("plus.png"), spec_.plus_size, {place - spread, spec_.plus_y});
        }
        middle_.new_image(picture(term.image), term.size, {place, spec_.equation_y});
        place += 2 * spread;
    }
}

Rectangle& MixingPuzzle::add_liquid(float level, Color color) {
    Rectangle& liquid = liquids_.new_rect({58, 0}, color, {0, height_of(level)});
    // Anchored at its lower edge, so a growing height makes the liquid rise from its level and not
    // spread both ways.
    liquid.anchor.y = 1;
    return liquid;
}

TweenHandle MixingPuzzle::move_surface(float level, Duration time) {
    // A rise may still be running when the bottle is emptied, and two tweens would pull the same y
    // to different levels.
    cancel_transition("surface");
    return tween("surface", surface_, {.y = height_of(level) + surface_offset}, time,
                 easing::out_sine);
}

void MixingPuzzle::show_surface(Color color) {
    liquid_top_.color = color;
    surface_.visible = true;
}

void MixingPuzzle::mistake() {
    sounds().play_sound("lotion_wrong_mix");
    puff("Cloud", bottle_front_, {0, spec_.puff_y});
    ui_effects().house_bounce(undo_btn_, bounce_times::slow, {}, 0.85f);
    touchable_ = false;
}

void MixingPuzzle::cheer() {
    sounds().play_sound("success");
    context().lib_particles.big_burst(bottle_front_, {0, spec_.bottle_y - 20});
    // No undo is offered here, so the ingredients stay locked while the window waits to close.
    touchable_ = false;
}

void MixingPuzzle::define_puff(const std::string& name, std::string_view image, Size size) {
    Particles& particles = engine().particles;
    particles.create_type(name + "Particles", {.imagePath = {picture(image)},
                                               .imageWidth = size.width,
                                               .imageHeight = size.height,
                                               .velocityVariation = 10,
                                               .rotationVariation = 20,
                                               .alphaStart = 0.5f,
                                               .scaleStart = 0.4f,
                                               .scaleVariation = 0.5f,
                                               .scaleMax = 0.7f,
                                               .scaleInSpeed = 0.3f,
                                               .scaleOutSpeed = -0.5f,
                                               .scaleOutDelay = 300ms,
                                               .emissionShape = ParticleType::disc,
                                               .emissionRadius = 10,
                                               .lifeTime = 1000ms,
                                               .killOutsideScreen = true});
    // The suffix must match the one puff looks up, spelling included, or no puff will show.
    particles.create_emitter(name + "Emmiter").attach(name + "Particles", 50, 500ms);
}

void MixingPuzzle::puff(const std::string& name, Group& layer, Vec2 place) {
    Emitter* emitter = engine().particles.find_emitter(name + "Emmiter");
    // Without its emitter the puff is simply left out, and the puzzle goes on.
    if (!emitter) return;
    layer.insert(*emitter);
    emitter->move_to(place);
    emitter->start();
}

float MixingPuzzle::height_of(float level) const {
    // With bottle_y at 110, level 0 lies at y 155 and the full level of 70 at y 85.
    return spec_.bottle_y + 45 - level;
}

void MixingPuzzle::undo() {
    empty_bottle();
    touchable_ = true;
    ui_effects().house_bounce(undo_btn_, bounce_times::quick,
                              {.callback = [this] { undo_btn_.set_scale(speck); }});
}

}  // namespace dovrana
