/*
 * Measures the time between a scene's ticks, decides when an idle is due, and lines up the
 * patient's sad animations.
 */
#include "clinic/idle_clock.hpp"

#include "clinic/patient.hpp"

#include <utility>

namespace dovrana {

IdleClock::Tick IdleClock::tick(const Clock& clock, Random& random) {
    const Duration now = clock.now();
    const Duration last_idle = last_idle_.value_or(now);
    const bool due = clock.has_reached(last_idle + wait_);
    // With a wait of 10 seconds, backdating by 2 to 5 makes the next idle due 5 to 8 seconds from
    // now.
    last_idle_ = due ? now - 1s * random.between(2, 5) : last_idle;
    return {to_seconds(now - std::exchange(previous_frame_, now)), due, last_idle};
}

void act_then_mope(Patient& patient, const std::string& animation, bool loop) {
    patient.setAnimation(animation, loop);
    patient.addAnimation("idle_sad_1");
    patient.addAnimation("idle_sad_2", true);
}

std::string random_sad(Random& random) {
    return random_variant(random, "random_sad_", 8);
}

}  // namespace dovrana
