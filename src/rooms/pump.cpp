/*
 * Runs a pump's strokes as a chain of animations that keeps itself going. The room calls work
 * while the tool is in hand; once the tip is in the zone, sprayAction presses the plunger, puffs
 * as it rises and calls itself with the next count. pumpActive_ keeps work from starting a second
 * chain until cancelSprayAction clears it.
 */
#include "rooms/pump.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

constexpr int strokes = 2;
constexpr float plunger_travel = 5;

}  // namespace

ParticleType mist_type(const Room& room) {
    return {.imagePath = {room.picture("tool_spray_particle.png")},
            .imageWidth = 24,
            .imageHeight = 24,
            .velocityStart = 100,
            .velocityVariation = 10,
            .velocityChange = -0.7f,
            .directionVariation = 20,
            .rotationVariation = 120,
            .rotationChange = 100,
            .alphaStart = 0.5f,
            .alphaMax = 0.5f,
            .fadeOutSpeed = -1.5f,
            .scaleStart = 0.3f,
            .scaleMax = 3,
            .scaleInSpeed = 2,
            .killOutsideScreen = true,
            .blendMode = Blend::add};
}

Pump::Pump(Group& parent, Room& room, const ToolSpec& tool_spec, const PumpSpec& pump_spec)
    : Tool(parent, room, tool_spec), pump_(pump_spec) {
    mist();
}

void Pump::work() {
    if (!pumpActive_ && is_needed() && room().in_zone(position() + pump_.tip, pump_.zone)) {
        sprayAction(0);
    }
}

// The argument counts the finished strokes. With strokes at 2 it runs with 0, 1 and 2: the first
// two press the plunger, the last gives the reward and shelves the pump, so on_stroke is called
// three times.
void Pump::sprayAction(int given) {
    take_over(pump_.stand);
    pumpActive_ = true;
    on_stroke(given);
    if (given == strokes) {
        room().progress_bar().addPoints();
        on_cured();
        room().small_stars();
        returnToShelf();
        room().act({resting()});
        return;
    }

    const auto rise = [this, given] {
        puff();
        action()
            .tween(*plunger_, {.y = pump_.plunger_rest_y}, pump_.rise_time, easing::out_expo)
            .then([this, given] { sprayAction(given + 1); });
    };
    const float pressed_y = pump_.plunger_rest_y + plunger_travel;
    action().tween(*plunger_, {.y = pressed_y}, pump_.press_time, easing::in_expo).then(rise);
}

void Pump::puff() {
    on_puff();
    Emitter& emitter = mist();
    pump_.mist_behind ? emitter.to_back() : emitter.to_front();
    emitter.start();
    // The emitter is looked up again, since a reference kept for the 200 ms would dangle if the
    // effects were cleared meanwhile.
    action().after(200ms, [this] { mist().stop(); });
}

void Pump::cancelSprayAction() {
    // Only a lookup, not mist(), which would create a missing emitter just to stop it.
    if (Emitter* emitter = engine().particles.find_emitter(spray_emitter)) emitter->stop();
    tween(*plunger_, {.y = pump_.plunger_rest_y}, 200ms, easing::out_expo);
    pumpActive_ = false;
}

// Made whenever it is missing: a puzzle that closes takes every effect with it.
Emitter& Pump::mist() {
    Particles& particles = engine().particles;
    if (Emitter* found = particles.find_emitter(spray_emitter)) return *found;

    constexpr std::string_view type = "SprayParticles";
    room().log("Init spray particles");
    particles.create_type(type, mist_type(room()));
    Emitter& made = particles.create_emitter(spray_emitter, pump_.mist);
    made.attach(type, 100, 100ms);
    insert(made);
    return made;
}

}  // namespace dovrana
