/*
 * Runs chains of tweens on nodes, one step after another, for scale, position and alpha effects.
 * Each `UiEffects` method checks its lists, then hands `start_chain` the times and a function that
 * gives the goal of a step. A shared `Steps` object starts each tween, and the tween's completion
 * starts the next one, loops or finishes. The chain's name ties this together: starting or
 * stopping under a name cancels the transition there. `tween_steps` drives the same machine for an
 * owner that may differ from the target.
 */
#include "toolkit/ui_effects.hpp"

#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr std::string_view no_object = "No object!";
constexpr std::string_view no_times = "Times table not provided!";
constexpr std::string_view unequal_scales = "Lenghts of times and scales tables must match!";

/// The step machine behind every chain. Only its running tween keeps it.
struct Steps : std::enable_shared_from_this<Steps> {
    // `times` and `goal_of` must be filled in before `run(0)`, which reads the first entry of one
    // and calls the other.
    Steps(Actor& by, Node& on, Chain how) : owner(by), target(on), chain(std::move(how)) {}

    void run(std::size_t index) {
        // A missing or empty easing means linear, so a list with one curve for five steps shapes
        // only the first.
        const Easing curve = index < chain.easings.size() ? chain.easings[index] : nullptr;
        owner.cancel_transition(chain.name);
        owner
            .tween(chain.name, target, goal_of(index), times[index], curve ? curve : easing::linear)
            .then([self = shared_from_this(), index] { self->completed(index); });
    }

    void completed(std::size_t index) {
        // With three times, steps 0 and 1 call their step callback and go on; step 2 has none, and
        // either loops back to step 0 or calls `done`. A looping chain therefore never reaches
        // `done`.
        if (index + 1 < times.size()) {
            const auto& callbacks = chain.step_callbacks;
            if (index < callbacks.size() && callbacks[index]) callbacks[index]();
            run(index + 1);
        } else if (chain.loop) {
            run(0);
        } else if (done) {
            done();
        }
    }

    Actor& owner;
    Node& target;
    Chain chain;
    std::vector<Duration> times;
    std::function<TweenGoal(std::size_t)> goal_of;  // asked when the step starts
    Callback done;
};

/// The callback is put off so that it may destroy the node, or start another chain on it.
void call_later(Node& node, Callback callback) {
    if (callback) node.after(0ms, std::move(callback));
}

// The lists must not be empty, which the callers check. Both the goal function and the chain are
// kept by value, because the tweens outlast this call.
void start_chain(Node& node, const Chain& chain, std::vector<Duration> times,
                 std::function<TweenGoal(std::size_t)> goal_of) {
    const auto steps = std::make_shared<Steps>(node, node, chain);
    steps->times = std::move(times);
    steps->goal_of = std::move(goal_of);
    steps->done = [&node, callback = chain.callback] { call_later(node, callback); };
    steps->run(0);
}

// The callback is the one passed with the stop, not the one the chain was started with, and it is
// called even if no chain was running.
void stop_chain(Node& node, const Chain& chain) {
    node.cancel_transition(chain.name);
    call_later(node, chain.callback);
}

}  // namespace

void UiEffects::bounce(Node& node, BounceOptions options) {
    if (!check(node.alive(), no_object)) return;
    if (options.chain.action == EffectAction::stop) {
        // A stop needs no lists, so it is handled before they are checked. The end scales are set
        // as given, without `flipped`.
        node.scale_x = options.end_scale_x;
        node.scale_y = options.end_scale_y;
        return stop_chain(node, options.chain);
    }

    // After this only the two axis lists are read. A fixed axis still needs a list of the right
    // length.
    if (options.scales_x.empty()) options.scales_x = options.scales;
    if (options.scales_y.empty()) options.scales_y = options.scales;
    const std::size_t count = options.times.size();
    if (!check(count > 0, no_times) ||
        !check(!options.scales_x.empty(), "Scales table (x) not provided!") ||
        !check(!options.scales_y.empty(), "Scales table (y) not provided!") ||
        !check(options.scales_x.size() == count && options.scales_y.size() == count,
               unequal_scales)) {
        return;
    }

    // Nothing on the node is touched until all checks have passed, so a rejected call leaves it as
    // it was.
    node.scale_x = options.start_scale_x.value_or(node.scale_x);
    node.scale_y = options.start_scale_y.value_or(node.scale_y);
    node.visible = true;
    start_chain(node, options.chain, options.times, [options](std::size_t step) {
        TweenGoal goal;
        // An axis without a goal is left out of the tween. `flipped` applies to x alone: a scale
        // of 1.2 with -1 gives -1.2.
        if (!options.x_fixed) goal.scale_x = options.scales_x[step] * options.flipped;
        if (!options.y_fixed) goal.scale_y = options.scales_y[step];
        return goal;
    });
}

void UiEffects::bouncexy(Node& node, MoveOptions options) {
    if (!check(node.alive(), no_object)) return;
    if (options.chain.action == EffectAction::stop) {
        if (options.chain.callback) context_.system().print("callback from stop");
        return stop_chain(node, options.chain);
    }

    const std::size_t count = options.times.size();
    if (!check(count > 0, no_times) ||
        !check(!options.offsets_x.empty(), "Offsets x table not provided!") ||
        !check(!options.offsets_y.empty(), "Offsets y table not provided!") ||
        !check(options.offsets_x.size() == count,
               "Lenghts of times and x offsets tables must match!") ||
        !check(options.offsets_y.size() == count,
               "Lenghts of times and y offsets tables must match!")) {
        return;
    }

    start_chain(node, options.chain, options.times, [&node, options](std::size_t step) {
        // From x = 100, offsets 10 and -10 lead to 110 and then back to 100; with `fixed` they
        // lead to 10 and then -10. In a loop, relative offsets that do not add up to zero carry
        // the node further each round.
        const Vec2 from = options.fixed ? Vec2{} : node.position();
        return TweenGoal{.x = from.x + options.offsets_x[step],
                         .y = from.y + options.offsets_y[step]};
    });
}

void UiEffects::bounce_alpha(Node& node, AlphaOptions options) {
    if (!check(node.alive(), no_object)) return;
    // The alpha stays at whatever value the cancelled tween had reached.
    if (options.chain.action == EffectAction::stop) return stop_chain(node, options.chain);
    if (!check(!options.times.empty(), no_times) ||
        !check(!options.values.empty(), "Scales table not provided!") ||
        !check(options.values.size() == options.times.size(), unequal_scales)) {
        return;
    }
    start_chain(node, options.chain, options.times, [values = options.values](std::size_t step) {
        return TweenGoal{.alpha = values[step]};
    });
}

void UiEffects::house_bounce(Node& node, const BounceTimes& times, Chain chain, float rest) {
    // The five scales must match the length of `BounceTimes`, or `bounce` rejects the call.
    bounce(node, {.times = {times.begin(), times.end()},
                  .scales = {1.2f, 0.9f, 1.1f, 0.95f, rest},
                  .chain = std::move(chain)});
}

// Returns the condition itself so that callers can join checks with `||`; the first that fails
// ends the row, so one complaint is printed. Outside debug the call is still refused, but
// silently.
bool UiEffects::check(bool condition, std::string_view complaint) const {
    if (!condition && context_.tovaro_settings.debug) {
        context_.system().print("UI EFFECTS: " + std::string(complaint));
    }
    return condition;
}

void tween_steps(Actor& owner, std::string name, Node& target, std::vector<TweenStep> list,
                 Callback done) {
    // An empty list neither cancels what runs under the name nor calls `done`.
    if (list.empty()) return;
    const auto steps = std::make_shared<Steps>(owner, target, Chain{.name = std::move(name)});
    for (const TweenStep& step : list) {
        steps->times.push_back(step.time);
        steps->chain.easings.push_back(step.curve);
    }
    // The times and curves are copied out above, before the list moves into the goal function.
    steps->goal_of = [list = std::move(list)](std::size_t index) { return list[index].goal; };
    // Unlike the effects above, `done` is called directly from the last tween's completion and not
    // put off with `call_later`.
    steps->done = std::move(done);
    steps->run(0);
}

}  // namespace dovrana
