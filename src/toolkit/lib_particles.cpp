#include "toolkit/lib_particles.hpp"

#include "toolkit/context.hpp"

namespace dovrana {

struct StarEffects::Preset {
    std::string_view emitter;
    std::string_view type;
    bool loop;
    float rate;
    Duration duration;
    Duration delay;
    ParticleType particles;  // where it differs from the other presets
};

namespace {

ParticleType as_stars(ParticleType type, const Rect& visible_area) {
    type.imagePath = {"images/medals/medals_particles_1.png",
                      "images/medals/medals_particles_2.png"};
    type.imageWidth = type.imageHeight = 31;
    type.rotationVariation = 360;
    type.scaleVariation = 0.2f;
    type.scaleInSpeed = 0.1f;
    type.killOutsideScreen = true;
    type.blendMode = Blend::add;
    type.drawArea = visible_area.grown(20);
    return type;
}

void play(Emitter* emitter, const StarOptions& options) {
    if (emitter && options.play && !emitter->is_active()) emitter->start(options.one_shot);
}

}  // namespace

Emitter* StarEffects::stars(const StarOptions& options) {
    const Preset preset{"E_STARS",
                        "P_STARS",
                        options.loop,
                        30,
                        500ms,
                        100ms,
                        {.velocityStart = 10,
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
                         .lifeTime = 3000ms}};
    Emitter* emitter = prepare(preset, options);
    if (!emitter) return nullptr;
    emitter->rotation = options.r.value_or(emitter->rotation);
    emitter->follow(options.target, options.target_offset);
    if (options.play && !emitter->is_active())
        emitter->set_rate(preset.type, options.emission_rate);
    play(emitter, options);
    return emitter;
}

Emitter* StarEffects::progress_stars(const StarOptions& options) {
    Emitter* emitter = prepare({"E_STARS_PROGRESS",
                                "P_STARS_PROGRESS",
                                true,
                                50,
                                1000ms,
                                0ms,
                                {.velocityStart = 10,
                                 .velocityVariation = 5,
                                 .directionVariation = 90,
                                 .rotationChange = 90,
                                 .fadeOutSpeed = -0.6f,
                                 .fadeOutDelay = 300ms,
                                 .scaleStart = 0.2f,
                                 .scaleMax = 1,
                                 .emissionShape = ParticleType::disc,
                                 .emissionRadius = 10,
                                 .lifeTime = 3000ms}},
                               options);
    play(emitter, options);
    if (emitter && options.target) emitter->follow(options.target, options.target_offset);
    return emitter;
}

Emitter* StarEffects::winning_stars(const StarOptions& options) {
    StarOptions plain = options;
    plain.properties = {};
    Emitter* emitter = prepare({"E_STARS_WINNING",
                                "P_STARS_WINNING",
                                true,
                                15,
                                1000ms,
                                0ms,
                                {.velocityVariation = 2,
                                 .directionVariation = 360,
                                 .rotationChange = 10,
                                 .alphaStart = 0.2f,
                                 .fadeInSpeed = 0.5f,
                                 .fadeOutSpeed = -0.2f,
                                 .fadeOutDelay = 1000ms,
                                 .scaleStart = 0.1f,
                                 .scaleMax = 2,
                                 .emissionShape = ParticleType::disc,
                                 .emissionRadius = context_.visible_area.width() / 2,
                                 .lifeTime = 10000ms}},
                               plain);
    play(emitter, options);
    return emitter;
}

void StarEffects::small_burst(Group& group, Vec2 place) {
    stars({.play = true,
           .one_shot = true,
           .x = place.x,
           .y = place.y,
           .group = &group,
           .emission_rate = 15});
}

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

Emitter* StarEffects::prepare(const Preset& preset, const StarOptions& options) {
    Particles& particles = context_.engine().particles;
    if (options.destroy) {
        particles.delete_emitter(preset.emitter);
        particles.delete_type(preset.type);
        return nullptr;
    }
    if (!particles.find_emitter(preset.emitter) || !particles.find_type(preset.type)) {
        particles.create_type(preset.type, as_stars(preset.particles, context_.visible_area));
        particles.create_emitter(preset.emitter, {.loop = preset.loop})
            .attach(preset.type, preset.rate, preset.duration, preset.delay);
    }

    Emitter* emitter = particles.find_emitter(preset.emitter);
    if (!emitter) return nullptr;  // the engine has shut down
    if (options.stop) emitter->stop();
    emitter->move_to({options.x.value_or(emitter->x), options.y.value_or(emitter->y)});
    if (options.group) options.group->insert(*emitter);
    if (options.properties) options.properties(*particles.find_type(preset.type));
    return emitter;
}

}  // namespace dovrana
