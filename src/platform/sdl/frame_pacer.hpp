#pragma once

#include "platform/application.hpp"

#include <chrono>

namespace dovrana::sdl {

/// Schedules 60 frames a second. While the machine keeps up, every frame lasts exactly
/// `frame_time`, whatever the scheduler and the display add; when it cannot, real time is told.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Time = std::chrono::time_point<Clock, Duration>;

    struct Frame {
        Time start;  // to be slept until
        Duration elapsed;
    };

    explicit FramePacer(Time now) : previous_(now) {}

    Frame next(Time now);

private:
    Time previous_;
    bool behind_ = false;
};

}  // namespace dovrana::sdl
