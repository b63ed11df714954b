#pragma once

#include "engine/clock.hpp"
#include "engine/owner.hpp"
#include "engine/supervisor.hpp"

namespace dovrana {

/// In place of a number of repeats.
inline constexpr int forever = -1;

struct Timer : Task {
    Duration interval{};
    Duration due{};
    int firings_left = 1;
    std::uint64_t idle_frame = 0;  // it does not fire in this frame
    Callback callback;
};

class Timers {
public:
    Timers(Clock& clock, Supervisor& supervisor) : clock_(clock), supervisor_(supervisor) {}

    /// Fires `firings` times, or `forever`, and never in the frame that starts it.
    TaskHandle start(Owner& owner, Duration interval, int firings, Callback callback);

    /// Fires every timer as often as it has fallen due, the earliest first.
    void update();

    std::vector<std::shared_ptr<Timer>> running() const { return timers_.running(); }

private:
    bool is_due(const Timer& timer) const;
    void fire(Timer& timer);

    Clock& clock_;
    Supervisor& supervisor_;
    TaskList<Timer> timers_;
};

}  // namespace dovrana
