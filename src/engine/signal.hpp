#pragma once

#include "engine/owner.hpp"
#include "engine/supervisor.hpp"

#include <type_traits>

namespace dovrana {

/// Listeners to one kind of event, called in the order in which they were connected.
template <class... Args>
class Signal {
public:
    /// `where` names these listeners in error reports, as in "a touch listener".
    Signal(Supervisor& supervisor, const char* where) : supervisor_(supervisor), where_(where) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { disconnect_all(); }

    /// A listener that answers true consumes the event; one that answers nothing never does.
    template <class Call>
    TaskHandle connect(Owner& owner, Call call) {
        if constexpr (std::is_void_v<std::invoke_result_t<Call, Args...>>) {
            return connect(owner, [call = std::move(call)](Args... args) mutable {
                call(args...);
                return false;
            });
        } else {
            const auto listener = std::make_shared<Listener>(supervisor_, std::move(call));
            if (!listeners_) listeners_ = std::make_shared<TaskList<Listener>>();
            listeners_->add(listener);
            return owner.adopt(listener);
        }
    }

    /// Whether a listener consumed the event.
    bool emit(Args... args) {
        const auto listeners = listeners_;  // one of them may destroy the signal
        return listeners && listeners->any([&](Listener& listener) {
            bool consumed = false;
            supervisor_.guard(where_, [&] { consumed = listener.call(args...); });
            return consumed;
        });
    }

    void disconnect_all() {
        if (listeners_) listeners_->end_all();
    }

private:
    struct Listener : Task {
        Listener(Supervisor& supervisor, std::function<bool(Args...)> function)
            : count(++supervisor.listener_count), call(std::move(function)) {}
        void on_end() override { --count; }

        int& count;
        std::function<bool(Args...)> call;
    };

    Supervisor& supervisor_;
    const char* where_;
    std::shared_ptr<TaskList<Listener>> listeners_;
};

}  // namespace dovrana
