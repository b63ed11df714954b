#pragma once

#include "engine/clock.hpp"
#include "engine/easing.hpp"
#include "engine/owner.hpp"
#include "engine/supervisor.hpp"

#include <array>
#include <optional>

namespace dovrana {

class Node;

/// Where a tween takes a node. What is left out stays as it is.
struct TweenGoal {
    std::optional<float> x, y;
    std::optional<float> width, height;  // of a leaf
    std::optional<float> scale;          // both axes, unless one is given by itself
    std::optional<float> scale_x, scale_y;
    std::optional<float> rotation;
    std::optional<float> alpha;
};

/// For each property of a node, the number of the last tween to take it: only that one moves it.
using TweenClaims = std::array<std::uint32_t, 8>;

class TweenHandle : public TaskHandle {
public:
    using TaskHandle::TaskHandle;

    /// Sets what happens once the tween has arrived. A cancelled tween never does.
    TweenHandle then(Callback completion) const;
};

class Tweens {
public:
    Tweens(Clock& clock, Supervisor& supervisor);
    ~Tweens();

    /// The tween ends with its owner or its target, and never completes in the frame it starts in.
    TweenHandle start(Owner& owner, Node& target, const TweenGoal& goal, Duration time,
                      Easing curve);

    void update();
    std::size_t count() const;

private:
    friend class TweenHandle;
    struct Tween;

    void advance(Tween& tween);

    Clock& clock_;
    Supervisor& supervisor_;
    TaskList<Tween> tweens_;
    std::uint32_t last_number_ = 0;
};

}  // namespace dovrana
