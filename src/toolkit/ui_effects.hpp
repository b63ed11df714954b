#pragma once

#include "engine/node.hpp"

#include <array>
#include <string>
#include <vector>

namespace dovrana {

class Context;

enum class EffectAction { start, stop };

/// Each list has one entry for each step; `easings` and `step_callbacks` may be shorter or hold
/// empty entries. A chain is kept on its node under `name`, and replaces the one there.
struct Chain {
    std::vector<Easing> easings;
    std::vector<Callback> step_callbacks;  // after each step but the last
    bool loop = false;
    Callback callback;  // a frame after the end or the stop; never for a loop that goes on
    std::string name = "bounce";
    EffectAction action = EffectAction::start;
};

struct BounceOptions {
    std::vector<Duration> times;
    std::vector<float> scales;  // for each axis that has no list of its own
    std::vector<float> scales_x, scales_y;
    float flipped = 1;  // -1 keeps a mirrored node mirrored
    bool x_fixed = false;
    bool y_fixed = false;
    std::optional<float> start_scale_x, start_scale_y;
    float end_scale_x = 1;  // where a stop leaves the node
    float end_scale_y = 1;
    Chain chain;
};

struct MoveOptions {
    std::vector<Duration> times;
    std::vector<float> offsets_x, offsets_y;
    bool fixed = false;  // the offsets are places, and not steps from where the node stands
    Chain chain;
};

struct AlphaOptions {
    std::vector<Duration> times;
    std::vector<float> values;
    Chain chain;
};

struct ShakeOptions {
    float angle = 10;
    Duration time_min = 500ms;  // each cycle draws its own length
    std::optional<Duration> time_max;
    std::optional<int> loops;  // none: until it is stopped
    bool half_shake = false;   // out and back to one side only
    float angle_decrease_factor = 0;
    float xReference_offset = 0;  // of the pivot
    float yReference_offset = 0;
    std::array<Easing, 3> easings{};
    Callback turn_callback;
    Callback callback;
    std::string name = "shake";
    std::string loop_timer_name;  // the name and "_timer" unless given
    EffectAction action = EffectAction::start;
};

/// A wobble that stays with its node, to be started and stopped at will.
class ShakeEffect {
public:
    virtual ~ShakeEffect() = default;
    virtual void start_shake() = 0;

    /// With `keep` the node stays as it is, and the next start goes on from there.
    virtual void stop_shake(bool keep = false) = 0;
};

/// The tempos of the house bounce, the feedback of every button, tool and icon.
using BounceTimes = std::array<Duration, 5>;
namespace bounce_times {
inline constexpr BounceTimes slow{120ms, 120ms, 100ms, 50ms, 50ms};
inline constexpr BounceTimes steady{100ms, 100ms, 100ms, 50ms, 50ms};
inline constexpr BounceTimes brisk{80ms, 80ms, 80ms, 50ms, 50ms};
inline constexpr BounceTimes quick{70ms, 70ms, 70ms, 50ms, 50ms};
inline constexpr BounceTimes snappy{100ms, 50ms, 50ms, 50ms, 50ms};
}  // namespace bounce_times

/// Short chains of tweens on one node. They belong to the node and end with it.
class UiEffects {
public:
    explicit UiEffects(Context& context) : context_(context) {}

    /// Also makes the node visible.
    void bounce(Node& node, BounceOptions options);
    void bouncexy(Node& node, MoveOptions options);
    void bounce_alpha(Node& node, AlphaOptions options);

    /// Scales 1.2, 0.9, 1.1, 0.95 and `rest`.
    void house_bounce(Node& node, const BounceTimes& times, Chain chain = {}, float rest = 1);

    void shake(Node& node, ShakeOptions options = {});

    /// Reads only the angle, the times, the loops, the offsets, the callback and the name.
    std::shared_ptr<ShakeEffect> add_shake_effect(Node& node, ShakeOptions options = {});

private:
    /// Prints the complaint, in debug builds, when the condition does not hold.
    bool check(bool condition, std::string_view complaint) const;

    Context& context_;
};

struct TweenStep {
    TweenGoal goal;
    Duration time{};
    Easing curve = easing::linear;
};

/// Runs tweens one after another under one of the owner's names, in place of what ran under it.
void tween_steps(Actor& owner, std::string name, Node& target, std::vector<TweenStep> list,
                 Callback done = {});

}  // namespace dovrana
