#pragma once

#include "engine/timers.hpp"
#include "engine/touch.hpp"
#include "engine/tweens.hpp"

#include <map>
#include <string>
#include <string_view>

namespace dovrana {

class Engine;

/// Tasks by name. A name only makes a task cancellable: one whose name is taken over runs on.
class NamedTasks {
public:
    void keep(std::string_view name, const TaskHandle& task);

    /// Empty for a name that is not kept.
    TaskHandle operator[](std::string_view name) const;

    void set_all_paused(bool paused) const;

private:
    std::map<std::string, TaskHandle, std::less<>> tasks_;
};

/// An owner that starts its own tweens, timers and listeners. Every node is one, and so is any
/// module that needs them. It must not outlive its engine.
class Actor : public Owner {
public:
    // The names of an actor's main tween and main timer.
    static constexpr std::string_view main_transition = "transition";
    static constexpr std::string_view main_timer = "timer";

    explicit Actor(Engine& engine) : engine_(engine) {}

    Engine& engine() const { return engine_; }

    TweenHandle tween(Node& target, const TweenGoal& goal, Duration time,
                      Easing curve = easing::linear);
    TweenHandle tween(std::string_view name, Node& target, const TweenGoal& goal, Duration time,
                      Easing curve = easing::linear);
    void cancel_transition(std::string_view name = main_transition) { transitions[name].cancel(); }

    TaskHandle after(Duration delay, Callback callback);
    TaskHandle after(std::string_view name, Duration delay, Callback callback);
    TaskHandle every(Duration interval, int firings, Callback callback);
    TaskHandle every(std::string_view name, Duration interval, int firings, Callback callback);
    void cancel_timer(std::string_view name = main_timer) { timers[name].cancel(); }

    TaskHandle on_frame(Callback callback);

    /// Consumes every touch on the node. To let some pass, connect to the node's `touched`.
    TaskHandle on_touch(Node& node, std::function<void(const Touch&)> handler);
    TaskHandle on_grab(Node& node, Grab grab);

    NamedTasks transitions;
    NamedTasks timers;

private:
    Engine& engine_;
};

}  // namespace dovrana
