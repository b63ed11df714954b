#pragma once

#include "engine/geometry.hpp"
#include "platform/application.hpp"

#include <functional>

namespace dovrana {

struct Touch {
    TouchPhase phase = TouchPhase::began;
    Vec2 position;  // content coordinates
    Duration time{};

    bool began() const { return phase == TouchPhase::began; }
    bool moved() const { return phase == TouchPhase::moved; }
    bool released() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

/// The usual way to answer a finger: a touch that begins on the node takes the focus, and gives it
/// back when it ends or is cancelled. Every touch is consumed. Any step may be left out.
struct Grab {
    std::function<bool()> accept;  // asked first; a touch that is refused does nothing
    std::function<void(const Touch&)> began;
    std::function<void(const Touch&)> moved;
    std::function<void(const Touch&)> released;
};

}  // namespace dovrana
