#pragma once

#include "engine/clock.hpp"
#include "engine/random.hpp"

#include <optional>
#include <string>

namespace dovrana {

class Patient;

/// Tells a scene how far to advance its patient, and when the patient has stood still long enough.
/// Its times are the application's, so the first step spans all the run so far.
class IdleClock {
public:
    struct Tick {
        float dt;  // seconds
        bool idle_due;
        Duration last_idle;  // as it was before this tick
    };

    /// The first wait counts from `start`, or else from the first tick. Each later one is 2 to 5
    /// seconds shorter.
    explicit IdleClock(Duration wait, std::optional<Duration> start = std::nullopt)
        : wait_(wait), last_idle_(start) {}

    Tick tick(const Clock& clock, Random& random);

private:
    Duration wait_;
    Duration previous_frame_{};
    std::optional<Duration> last_idle_;
};

/// Sets an animation, and queues the sad idles behind it.
void act_then_mope(Patient& patient, const std::string& animation, bool loop = false);

/// One of the patient's eight little sad performances.
std::string random_sad(Random& random);

}  // namespace dovrana
