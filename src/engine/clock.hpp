#pragma once

#include "platform/application.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace dovrana {

using namespace std::chrono_literals;

constexpr float to_seconds(Duration time) {
    return std::chrono::duration<float>(time).count();
}

/// A time that is no number counts as zero too.
constexpr Duration at_least_zero(Duration time) {
    return time > Duration::zero() ? time : Duration::zero();
}

/// The engine's time: the sum of the frames so far.
class Clock {
public:
    static constexpr Duration longest_step = 100ms;

    /// Sixty frames must make a whole second although their sum is rounded.
    static constexpr Duration tolerance = 1us;

    Duration now() const { return now_; }
    Duration step() const { return step_; }
    std::uint64_t frame() const { return frame_; }
    bool has_reached(Duration time) const { return time <= now_ + tolerance; }

    /// When something that is started now counts as started: see `continuing_from`.
    Duration cue() const { return now_ - lateness_; }

    void tick(Duration elapsed) {
        step_ = std::min(at_least_zero(elapsed), longest_step);
        now_ += step_;
        ++frame_;
    }

    /// Runs a completion that fell due between two frames. What it starts counts from that moment,
    /// so a chain of steps lasts the sum of their times at any frame rate.
    template <class Completion>
    void continuing_from(Duration due, Completion completion) {
        lateness_ = std::clamp(now_ - due, Duration::zero(), step_);
        completion();
        lateness_ = {};
    }

private:
    Duration now_{};
    Duration step_{};
    Duration lateness_{};
    std::uint64_t frame_ = 0;
};

}  // namespace dovrana
