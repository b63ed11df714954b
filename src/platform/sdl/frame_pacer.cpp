#include "platform/sdl/frame_pacer.hpp"

#include <algorithm>

namespace dovrana::sdl {
namespace {

constexpr Duration falls_behind = frame_time / 2;
constexpr Duration catches_up{1};

/// Lateness written off each frame, so that a 59.94 Hz display never adds up to a jump.
constexpr Duration forgiven{0.1};

}  // namespace

FramePacer::Frame FramePacer::next(Time now) {
    const Time due = previous_ + frame_time;
    const Duration late = now - due;
    behind_ = late > (behind_ ? catches_up : falls_behind);
    previous_ = behind_ ? now : due + std::clamp(late, Duration::zero(), forgiven);
    return {previous_, behind_ ? frame_time + late : frame_time};
}

}  // namespace dovrana::sdl
