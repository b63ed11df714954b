/*
 * Starts tweens, timers and signal handlers with the actor as their owner. The unnamed forms do
 * the work; the named ones call them and keep the handle in `transitions` or `timers`, where it
 * can be found by name. `on_grab` builds on `on_touch`, using the node's focus to remember between
 * touches whether the grab was accepted.
 */
#include "engine/actor.hpp"

#include "engine/engine.hpp"

namespace dovrana {

void NamedTasks::keep(std::string_view name, const TaskHandle& task) {
    // The newest task takes the name. The old one is not cancelled by this and runs on out of
    // reach of the name.
    tasks_.insert_or_assign(std::string(name), task);
}

TaskHandle NamedTasks::operator[](std::string_view name) const {
    const auto found = tasks_.find(name);
    return found == tasks_.end() ? TaskHandle{} : found->second;
}

void NamedTasks::set_all_paused(bool paused) const {
    for (const auto& [name, task] : tasks_) task.set_paused(paused);
}

TweenHandle Actor::tween(Node& target, const TweenGoal& goal, Duration time, Easing curve) {
    return engine_.tweens.start(*this, target, goal, time, curve);
}

TweenHandle Actor::tween(std::string_view name, Node& target, const TweenGoal& goal, Duration time,
                         Easing curve) {
    TweenHandle handle = tween(target, goal, time, curve);
    transitions.keep(name, handle);
    return handle;
}

TaskHandle Actor::after(Duration delay, Callback callback) {
    return every(delay, 1, std::move(callback));
}

TaskHandle Actor::after(std::string_view name, Duration delay, Callback callback) {
    return every(name, delay, 1, std::move(callback));
}

TaskHandle Actor::every(Duration interval, int firings, Callback callback) {
    return engine_.timers.start(*this, interval, firings, std::move(callback));
}

TaskHandle Actor::every(std::string_view name, Duration interval, int firings, Callback callback) {
    TaskHandle handle = every(interval, firings, std::move(callback));
    timers.keep(name, handle);
    return handle;
}

TaskHandle Actor::on_frame(Callback callback) {
    return engine_.frame.connect(*this, std::move(callback));
}

TaskHandle Actor::on_touch(Node& node, std::function<void(const Touch&)> handler) {
    // A node that is gone gives an empty handle.
    if (!node.alive()) return {};
    return node.touched.connect(*this, [handler = std::move(handler)](const Touch& touch) {
        handler(touch);
        return true;
    });
}

TaskHandle Actor::on_grab(Node& node, Grab grab) {
    return on_touch(node, [&node, grab = std::move(grab)](const Touch& touch) {
        if (touch.began()) {
            // Asked only at the start. A refused touch gets no focus, so its later steps are
            // ignored too.
            if (grab.accept && !grab.accept()) return;
            node.take_focus();
            if (grab.began) grab.began(touch);
        } else if (node.has_focus()) {
            // The focus goes back before the callback runs, so the callback finds it free for
            // another node.
            if (touch.released()) node.release_focus();
            const auto& step = touch.released() ? grab.released : grab.moved;
            if (step) step(touch);
        }
    });
}

}  // namespace dovrana
