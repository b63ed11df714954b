/*
 * Runs three star effects, each from a constant preset and under one emitter name and one particle
 * type name. `prepare` finds or makes the pair and applies the options that all effects share, and
 * the public calls then start it through `play`. The engine's particle store holds the pair
 * between calls, so a position or a changed type stays until a later call sets it anew. After a
 * `destroy` the next call builds the effect from its preset again.
 */
#include "toolkit/lib_particles.hpp"

#include "toolkit/context.hpp"

namespace dovrana {

// The two names are the keys by which `prepare` finds the effect again, so they must differ from
// preset to preset. The remaining fields are read only while the effect is being made.
struct StarPreset {
    std::string_view emitter;
    std::string_view type;
    float rate;
    Duration duration;
    Duration delay;
    bool always_loops;
    bool screen_wide;        // emits within half the visible width
    ParticleType particles;  // where it differs from the other presets
};

namespace {

// Loops only if the options ask for it when the emitter is made. The rate here is a first value:
// `stars` sets the one from its options before it starts an idle emitter.
const StarPreset burst{
    .emitter = "E_STARS",
    .type = "P_STARS",
    .rate = 30,
    .duration = 500ms,
    .delay = 100ms,
    .particles = {.velocityStart = 10,
                  .velocityVariation = 10,
                  .directionVariation = 360,
                  .weight = 0.01f,
                  .rotationChange = 90,
                  .alphaStart = 0.75f,
                  .fadeOutSpeed = -0.4f,
                  .fadeOutDelay = 200ms,
                  .scaleStart = 0.2f,
                  .scaleMax = 1,
                  .emissionShape = ParticleType::ring,
                  .emissionRadius = 15,
                  .lifeTime = 3000ms},
};

const StarPreset trail{
    .emitter = "E_STARS_PROGRESS",
    .type = "P_STARS_PROGRESS",
    .rate = 50,
    .duration = 1000ms,
    .always_loops = true,
    .particles = {.velocityStart = 10,
                  .velocityVariation = 5,
                  .directionVariation = 90,
                  .rotationChange = 90,
                  .fadeOutSpeed = -0.6f,
                  .fadeOutDelay = 300ms,
                  .scaleStart = 0.2f,
                  .scaleMax = 1,
                  .emissionShape = ParticleType::disc,
                  .emissionRadius = 10,
                  .lifeTime = 3000ms},
};

// Gives no `emissionRadius`, because `screen_wide` has it worked out from the visible area: a
// width of 320 makes a radius of 160.
const StarPreset shimmer{
    .emitter = "E_STARS_WINNING",
    .type = "P_STARS_WINNING",
    .rate = 15,
    .duration = 1000ms,
    .always_loops = true,
    .screen_wide = true,
    .particles = {.velocityVariation = 2,
                  .directionVariation = 360,
                  .rotationChange = 10,
                  .alphaStart = 0.2f,
                  .fadeInSpeed = 0.5f,
                  .fadeOutSpeed = -0.2f,
                  .fadeOutDelay = 1000ms,
                  .scaleStart = 0.1f,
                  .scaleMax = 2,
                  .emissionShape = ParticleType::disc,
                  .lifeTime = 10000ms},
};

// Works on a copy of the preset's particles and then writes the values common to all three. A
// preset that set one of those fields itself would lose it here.
ParticleType type_of(const StarPreset& preset, const Rect& screen) {
    ParticleType type = preset.particles;
    type.imagePath = {"images/medals/medals_particles_1.png",
                      "images/medals/medals_particles_2.png"};
    type.imageWidth = type.imageHeight = 31;
    type.rotationVariation = 360;
    type.scaleVariation = 0.2f;
    type.scaleInSpeed = 0.1f;
    if (preset.screen_wide) type.emissionRadius = screen.width() / 2;
    type.killOutsideScreen = true;
    type.blendMode = Blend::add;
    type.drawArea = screen.grown(20);
    type.backing = {Color::rgb(255, 150, 150), 1.6f};  // a warm rim, to show on the pale walls
    return type;
}

// Takes null, which `prepare` gives after a `destroy`. An emitter that is already active is left
// as it is, and `one_shot` then has no effect.
void play(Emitter* emitter, const StarOptions& options) {
    if (emitter && options.play && !emitter->is_active()) emitter->start(options.one_shot);
}

}  // namespace

Emitter* StarEffects::stars(const StarOptions& options) {
    Emitter* emitter = prepare(burst, options);
    if (!emitter) return nullptr;
    emitter->rotation = options.r.value_or(emitter->rotation);
    emitter->follow(options.target, options.target_offset);
    // Has to come before `play`: once the emitter is active this test fails and the new rate would
    // be lost. For the same reason an emission under way keeps its rate.
    if (options.play && !emitter->is_active()) emitter->set_rate(burst.type, options.emission_rate);
    play(emitter, options);
    return emitter;
}

Emitter* StarEffects::progress_stars(const StarOptions& options) {
    Emitter* emitter = prepare(trail, options);
    play(emitter, options);
    // Without a target `follow` is not called at all, so a trail goes on after the node it was
    // given earlier.
    if (emitter && options.target) emitter->follow(options.target, options.target_offset);
    return emitter;
}

Emitter* StarEffects::winning_stars(const StarOptions& options) {
    // Works on a copy without the callback, so that `prepare` cannot change the shimmer's type.
    // The caller's options stay untouched.
    StarOptions plain = options;
    plain.properties = {};
    Emitter* emitter = prepare(shimmer, plain);
    play(emitter, options);
    return emitter;
}

// Uses half the default emission rate, 15 in place of 30.
void StarEffects::small_burst(Group& group, Vec2 place) {
    stars({.play = true,
           .one_shot = true,
           .x = place.x,
           .y = place.y,
           .group = &group,
           .emission_rate = 15});
}

// Raises the preset's start velocity from 10 to 50 and its radius from 15 to 40. The callback runs
// within `prepare`, before the emitter is started.
void StarEffects::big_burst(Group& group, Vec2 place, float velocityVariation) {
    stars({.play = true,
           .one_shot = true,
           .x = place.x,
           .y = place.y,
           .group = &group,
           .properties = [velocityVariation](ParticleType& type) {
               type.velocityStart = 50;
               type.velocityVariation = velocityVariation;
               type.directionVariation = 100;
               type.emissionRadius = 40;
           }});
}

// Gives null after a `destroy` or when no emitter can be had, so callers must test the result
// before they use it.
Emitter* StarEffects::prepare(const StarPreset& preset, const StarOptions& options) {
    Particles& particles = context_.engine().particles;
    if (options.destroy) {
        particles.delete_emitter(preset.emitter);
        particles.delete_type(preset.type);
        return nullptr;
    }
    if (!particles.find_emitter(preset.emitter) || !particles.find_type(preset.type)) {
        // The visible area, not the whole screen: beyond it the screen frame's bars cover all.
        particles.create_type(preset.type, type_of(preset, context_.visible_area));
        // `loop` counts only here, when the emitter is made. On one that exists, a different
        // `loop` changes nothing until the effect has been destroyed.
        particles.create_emitter(preset.emitter, {.loop = preset.always_loops || options.loop})
            .attach(preset.type, preset.rate, preset.duration, preset.delay);
    }

    Emitter* emitter = particles.find_emitter(preset.emitter);
    if (!emitter) return nullptr;  // the engine has shut down
    if (options.stop) emitter->stop();
    // Each axis stands alone: with only `x` given, the emitter keeps its `y`.
    emitter->move_to({options.x.value_or(emitter->x), options.y.value_or(emitter->y)});
    if (options.group) options.group->insert(*emitter);
    if (options.properties) options.properties(*particles.find_type(preset.type));
    return emitter;
}

}  // namespace dovrana
