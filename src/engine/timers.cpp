/*
 * Fires callbacks at intervals of the engine's clock. start() sets the first due time, and
 * update() lets the due timers fire one at a time, the earliest first, until none is left. It
 * expects one call for each step of the clock, because it adds that step to paused timers.
 */
#include "engine/timers.hpp"

#include <algorithm>

namespace dovrana {

TaskHandle Timers::start(Owner& owner, Duration interval, int firings, Callback callback) {
    if (firings == 0) return {};
    const auto timer = std::make_shared<Timer>();
    timer->interval = at_least_zero(interval);
    timer->due = clock_.cue() + timer->interval;
    timer->firings_left = firings;
    timer->idle_frame = clock_.frame();
    timer->callback = std::move(callback);
    timers_.add(timer);
    return owner.adopt(timer);
}

void Timers::update() {
    timers_.for_each([this](Timer& timer) {
        if (timer.paused) timer.due += clock_.step();
    });
    auto due = timers_.running();
    while (true) {
        // Checked anew after each firing, as a callback may pause or end other timers in this
        // list.
        std::erase_if(due, [this](const auto& timer) { return !is_due(*timer); });
        if (due.empty()) return;
        fire(**std::min_element(due.begin(), due.end(),
                                [](const auto& a, const auto& b) { return a->due < b->due; }));
    }
}

bool Timers::is_due(const Timer& timer) const {
    return timer.running() && !timer.paused && timer.idle_frame != clock_.frame() &&
           clock_.has_reached(timer.due);
}

void Timers::fire(Timer& timer) {
    const Duration due = timer.due;
    // Counted from the last due time and not from now, so lateness does not add up: with 10 ms and
    // a frame that reaches 35, it fires for 10, 20 and 30, then waits for 40.
    timer.due += timer.interval;
    // There is no catching up with so short an interval: such a timer fires once a frame.
    if (timer.interval < 1ms) timer.idle_frame = clock_.frame();
    // The last firing ends the timer before its callback runs. `forever` is -1, which passes both
    // tests untouched.
    if (timer.firings_left == 1) timer.end();
    if (timer.firings_left > 0) --timer.firings_left;
    clock_.continuing_from(due, [&] { supervisor_.guard("a timer", timer.callback); });
}

}  // namespace dovrana
