/*
 * Drives the butterfly through a dynamic physics body: a lift, pollen and a knock each set its
 * velocity outright, so quick taps do not add up. The colouring drawn at construction picks the
 * wing sequence, and the frightened one lies a fixed step further on. The dust emitter is looked
 * up by name at each use, since the particle engine may have been cleared in between.
 */
#include "minigames/butterfly/butterfly.hpp"

#include "minigames/butterfly/butterfly_game.hpp"
#include "minigames/butterfly/meadow.hpp"

namespace dovrana {
namespace {

constexpr int colourings = 3;
constexpr Vec2 start{50, 0};
constexpr float radius = 30;
constexpr Vec2 lift_velocity{0, -100};
constexpr Vec2 pollen_velocity{0, 30};
constexpr Vec2 knock_velocity{0, -300};

Sheet wing_sheet(const ButterflyGame& game) {
    // The order matters: wing_beats counts frames from 1 and takes four in a row for each
    // colouring, so the third has the last four, which do not follow the sheet's rows.
    const std::vector<Vec2> frames{{2, 2},   {86, 2},   {170, 2},   {2, 92},  {86, 92}, {170, 92},
                                   {2, 182}, {86, 182}, {170, 182}, {2, 272}, {2, 362}, {86, 272}};
    return {game.engine(),
            game.picture("sprite_butterfly/butterfly_UntitledSheet.png"),
            {.sheet_size = {250, 448}, .frame_size = {80, 86}, .frames = frames}};
}

/// "1" to "3" are the colourings at leisure, "4" to "6" the same in a fright.
std::vector<Sequence> wing_beats() {
    // The name is the place in the list, so the leisurely pass must come first. Colouring 2 starts
    // at frame 5 and beats 5, 6, 7, 8, 7, 6, as "2" in 720 ms and as "5" in 500 ms.
    std::vector<Sequence> beats;
    for (const Duration time : {720ms, 500ms}) {
        for (const int first : {1, 5, 9}) {
            beats.push_back({std::to_string(beats.size() + 1),
                             {first, first + 1, first + 2, first + 3, first + 2, first + 1},
                             time});
        }
    }
    return beats;
}

ParticleType pollen_dust(const ButterflyGame& game) {
    return {.imagePath = {game.picture("flowerdust.png")},
            .imageWidth = 20,
            .imageHeight = 20,
            .velocityStart = 30,
            .velocityVariation = 20,
            .directionVariation = 360,
            .rotationVariation = 360,
            .fadeOutSpeed = -0.7f,
            .fadeOutDelay = 100ms,
            .scaleVariation = 0.5f,
            .scaleMax = 1,
            .emissionShape = ParticleType::disc,
            .emissionRadius = 20,
            .lifeTime = 1500ms,
            .killOutsideScreen = true};
}

}  // namespace

// The sprite is added to the front layer within the initialisers, so front_ must stay declared
// before sprite_.
Butterfly::Butterfly(Group& parent, ButterflyGame& game)
    : GameObject(parent, game.context()),
      game_(game),
      wing_variant_(random().between(1, colourings)),
      front_(*add_layer("front")),
      sprite_(front_.add<Sprite>(wing_sheet(game), wing_beats())) {
    move_to(start);
    flap(wing_variant_);
    sprite_.pass_ended.connect(*this, [this] { sounds().play_one_of("pollen_flap", 3); });
    front_.insert(dust());

    body_ = engine().physics.add_circle(*this, radius, {.dynamic = true, .friction = 0.3f});
    // Only a meadow flower reacts; touching another body, such as the floor, does nothing here.
    body_->collided.connect(*this, [](const Collision& collision) {
        if (auto* flower = dynamic_cast<MeadowFlower*>(&collision.other)) flower->remove_blossom();
    });
}

void Butterfly::lift() {
    body_->set_velocity(lift_velocity);
}

void Butterfly::take_pollen() {
    Emitter& emitter = dust();
    // Inserted again each time, because dust() may have just made a new emitter that is not in
    // this layer yet.
    front_.insert(emitter);
    emitter.move_to({0, 20});
    emitter.start();
    sounds().play_sound("pollen_collect_dust");
    shake(true);
    body_->set_velocity(pollen_velocity);
}

void Butterfly::knock() {
    blink();
    body_->set_velocity(knock_velocity);
    shake(false);
    // Colouring 2 goes from sequence "2" to "5", its own wings at the faster beat.
    flap(wing_variant_ + colourings);
}

void Butterfly::calm_down() {
    flap(wing_variant_);
}

void Butterfly::hold_still() {
    sprite_.pause();
    cancel_shake();
}

void Butterfly::blink() {
    // Red at 100 and 300 ms, white at 200 and 400 ms: the even last step leaves the sprite
    // untinted.
    for (int step = 1; step <= 4; ++step) {
        const Color tint = step % 2 == 1 ? colors::red.faded(0.5f) : colors::white;
        after("blink" + std::to_string(step), step * 100ms, [this, tint] { sprite_.color = tint; });
    }
}

void Butterfly::shake(bool sway) {
    // A sway is four swings of 10 degrees and a return, 4 x 300 + 200 = 1400 ms; a wiggle is nine
    // of 4 degrees and a return, 10 x 75 = 750 ms. Both run under the one name that cancel_shake
    // cancels.
    std::vector<TweenStep> steps;
    for (int swing = 0; swing < (sway ? 4 : 9); ++swing) {
        const float side = swing % 2 == 0 ? 1 : -1;
        steps.push_back({{.rotation = side * (sway ? 10 : 4)}, sway ? 300ms : 75ms});
    }
    steps.push_back({{.rotation = 0}, sway ? 200ms : 75ms});
    tween_steps(*this, "bounce_front", *this, std::move(steps));
}

void Butterfly::cancel_shake() {
    cancel_transition("bounce_front");
}

void Butterfly::flap(int sequence) {
    sprite_.set_sequence(std::to_string(sequence));
    sprite_.play();
}

/// Made anew whenever the particle engine has been cleared.
Emitter& Butterfly::dust() {
    Particles& particles = engine().particles;
    if (Emitter* emitter = particles.find_emitter("E_DUST")) return *emitter;
    // The type must exist before the emitter can attach it by name.
    particles.create_type("P_DUST", pollen_dust(game_));
    Emitter& emitter = particles.create_emitter("E_DUST", {.position = content_center});
    emitter.attach("P_DUST", 10, 1000ms);
    return emitter;
}

}  // namespace dovrana
