/*
 * Rocks a node about a pivot in swings out to one side, across to the other and back to rest.
 * `Wobble` keeps the step and the cycle count and works out each swing's angle, time and curve.
 * `TimedWobble` moves on by a named timer and serves `UiEffects::shake`; `BoundWobble` moves on
 * when a tween completes and is handed to the caller to start and stop. When a shake starts,
 * `move_pivot` comes before the first swing, and `reset` takes it back at the end.
 */
#include "toolkit/ui_effects.hpp"

#include "engine/engine.hpp"

namespace dovrana {
namespace {

/// What both kinds of wobble share: the pivot, and three swings to a cycle.
class Wobble {
protected:
    Wobble(Node& node, ShakeOptions options)
        : node_(node),
          options_(std::move(options)),
          rest_angle_(node.rotation),
          rest_anchor_(node.anchor) {}

    /// Moves the pivot by the offsets without moving the picture.
    void move_pivot() {
        const Size size = node_->extent({}).value_or(Rect{}).size();
        // An offset of 20 on a node 80 wide shifts the anchor by 0.25, and the position then moves
        // by the same 20. A side of no length cannot be divided by.
        if (size.width > 0) node_->anchor.x += options_.xReference_offset / size.width;
        if (size.height > 0) node_->anchor.y += options_.yReference_offset / size.height;
        node_->move_to(node_->position() + offset());
    }

    void reset(float angle) {
        node_->rotation = angle;
        node_->anchor = rest_anchor_;
        // Relative to where the node is now, so a move made during the shake is kept.
        node_->move_to(node_->position() - offset());
    }

    /// The swing of `step_`: out, across, back.
    TweenStep swing() {
        // Drawn once a cycle, so its swings share one duration: of 400 ms, out takes 100, across
        // 200 and back 100. A half shake has no swing across and takes 200 and 200.
        if (step_ == 1) cycle_time_ = draw_cycle_time();
        const Easing named = options_.easings.at(step_ - 1);
        const Easing curve = named ? named : easing::linear;
        const Duration quarter = cycle_time_ / (options_.half_shake ? 2 : 4);
        // Has to follow the choice of curve: the way back in a half shake uses the second easing.
        // Step 3 is also what lets `next_step` count the cycle.
        if (options_.half_shake && step_ == 2) step_ = 3;
        if (step_ == 3) return {{.rotation = rest_angle_}, quarter, curve};

        const float angle = step_ == 1 ? options_.angle : -options_.angle;
        // Takes effect from the next swing: 10 with a factor of 0.1 goes out to 10, across to -9,
        // then out again to 8.1.
        options_.angle *= 1 - options_.angle_decrease_factor;
        return {{.rotation = angle}, quarter * step_, curve};
    }

    /// False once all cycles have been run.
    bool next_step() {
        if (step_ == 3) ++cycles_;
        step_ = step_ % 3 + 1;
        // Without `loops` the shake goes on until it is stopped.
        return !options_.loops || cycles_ < *options_.loops;
    }

    Handle<Node> node_;
    ShakeOptions options_;
    float rest_angle_;
    // 0 until the pivot has been moved, then 1 to 3.
    int step_ = 0;
    int cycles_ = 0;

private:
    Vec2 offset() const { return {options_.xReference_offset, options_.yReference_offset}; }

    Duration draw_cycle_time() const {
        const Duration longest = options_.time_max.value_or(options_.time_min);
        if (longest == options_.time_min) return longest;
        return Duration(node_->engine().random.between(static_cast<int>(options_.time_min.count()),
                                                       static_cast<int>(longest.count())));
    }

    Vec2 rest_anchor_;
    Duration cycle_time_{};
};

/// Stepped by a timer, which is all that keeps it.
class TimedWobble : public Wobble, public std::enable_shared_from_this<TimedWobble> {
public:
    TimedWobble(Node& node, ShakeOptions options) : Wobble(node, std::move(options)) {
        if (options_.loop_timer_name.empty()) options_.loop_timer_name = options_.name + "_timer";
    }

    void tick() {
        if (step_ == 0) move_pivot();
        const bool goes_on = next_step();
        // Steps 2 and 3 begin at a turning point. The callback may remove the node, hence the test
        // after it.
        if (step_ > 1 && options_.turn_callback) options_.turn_callback();
        if (!node_) return;
        if (!goes_on) {
            stop();
            if (options_.callback) options_.callback();
            return;
        }
        // Timer and transition are found by name on the node, so a new shake under the same names
        // replaces the one before.
        cancel();
        const auto [goal, time, curve] = swing();
        node_->tween(options_.name, *node_, goal, time, curve);
        node_->after(options_.loop_timer_name, time, [self = shared_from_this()] { self->tick(); });
    }

    void stop() {
        cancel();
        reset(0);
    }

private:
    void cancel() {
        node_->cancel_timer(options_.loop_timer_name);
        node_->cancel_transition(options_.name);
    }
};

/// Stepped by the completion of each swing.
class BoundWobble : public Wobble,
                    public ShakeEffect,
                    public std::enable_shared_from_this<BoundWobble> {
public:
    BoundWobble(Node& node, ShakeOptions options) : Wobble(node, std::move(options)) {
        options_.half_shake = false;
        // A decrease is written into `options_.angle`, so a later start would begin with a smaller
        // swing.
        options_.angle_decrease_factor = 0;
        options_.easings = {};
    }

    void start_shake() override {
        if (!node_) return;
        if (step_ == 0) {
            move_pivot();
            step_ = 1;
        }
        // Cancels the swing under way but keeps the step, so a call in mid-shake repeats that
        // swing from the angle reached.
        stop_shake(true);
        const auto [goal, time, curve] = swing();
        node_->tween(options_.name, *node_, goal, time, curve).then([self = shared_from_this()] {
            self->swung();
        });
    }

    void stop_shake(bool keep) override {
        if (!node_) return;
        node_->cancel_transition(options_.name);
        // At step 0 the pivot has not been moved, and `reset` would shift the node.
        if (keep || step_ == 0) return;
        reset(rest_angle_);
        step_ = cycles_ = 0;
    }

private:
    void swung() {
        if (next_step()) return start_shake();
        // Comes before the callback, which finds the effect at step 0 and may start it again.
        stop_shake(false);
        if (options_.callback) options_.callback();
    }
};

}  // namespace

void UiEffects::shake(Node& node, ShakeOptions options) {
    if (!check(node.alive(), "No object!")) return;
    // Works on a copy, since the action and the callback are still needed below.
    const auto wobble = std::make_shared<TimedWobble>(node, options);
    if (options.action == EffectAction::start) return wobble->tick();
    // A fresh wobble can stop a running one because it cancels by name; the options must carry the
    // names that the shake was started with.
    wobble->stop();
    if (options.callback) node.after(0ms, std::move(options.callback));
}

// The effect is at rest until its `start_shake` is called.
std::shared_ptr<ShakeEffect> UiEffects::add_shake_effect(Node& node, ShakeOptions options) {
    check(node.alive(), "No object!");
    return std::make_shared<BoundWobble>(node, std::move(options));
}

}  // namespace dovrana
