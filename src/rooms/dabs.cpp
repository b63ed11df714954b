/*
 * Lets dabs fall from a particle emitter at a limited rate. The first drip creates the particle
 * type and the emitter, and later ones find that emitter by its name and start it again.
 */
#include "rooms/dabs.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

constexpr std::string_view dab_type = "BalmParticles";
constexpr Duration dab_interval = 150ms;

}  // namespace

Emitter& Dabs::emitter() {
    Particles& particles = room_.engine().particles;
    // The engine's particles are asked each time instead of keeping a pointer here, so an emitter
    // that is no longer there is simply made anew.
    if (Emitter* found = particles.find_emitter(spec_.emitter)) return *found;

    particles.create_type(dab_type, {.imagePath = {room_.picture(spec_.picture)},
                                     .imageWidth = spec_.size.width,
                                     .imageHeight = spec_.size.height,
                                     .velocityVariation = 2,
                                     .directionVariation = 360,
                                     .rotationVariation = 360,
                                     .alphaStart = spec_.alphaStart,
                                     .scaleStart = spec_.scaleStart,
                                     .scaleVariation = 0.5f,
                                     .scaleMax = spec_.scaleMax,
                                     .scaleInSpeed = 0.3f,
                                     .scaleOutSpeed = -0.5f,
                                     .scaleOutDelay = 300ms,
                                     .emissionShape = ParticleType::disc,
                                     .emissionRadius = 2,
                                     .lifeTime = 8000ms,
                                     .killOutsideScreen = true,
                                     .colorStart = color});
    Emitter& made = particles.create_emitter(spec_.emitter, {.position = {33, 0}});
    made.attach(dab_type, 10, 100ms);
    room_.layer(spec_.layer).insert(made);
    return made;
}

bool Dabs::drip() {
    const Duration now = room_.engine().clock.now();
    // Exactly 150 ms is still too soon: after a dab at 1000 ms, a call at 1150 is refused and one
    // at 1151 drips. A refused call leaves the time as it was, so frequent calls do not put off
    // the next dab.
    if (now - last_time_ <= dab_interval) return false;
    last_time_ = now;
    emitter().start();
    return true;
}

}  // namespace dovrana
