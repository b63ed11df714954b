#pragma once

#include "engine/signal.hpp"

#include <map>
#include <string>
#include <string_view>
#include <typeindex>

namespace dovrana {

/// The name of an event on the bus, with the type of what it carries.
template <class Event>
struct Topic {
    std::string_view name;
};

/// Named events between modules that do not know each other.
class EventBus {
public:
    explicit EventBus(Supervisor& supervisor) : supervisor_(supervisor) {}

    template <class Event, class Call>
    TaskHandle listen(Owner& owner, Topic<Event> topic, Call call) {
        return signal(topic).connect(owner, std::move(call));
    }

    /// Calls the listeners at once. Whether one of them consumed the event.
    template <class Event>
    bool dispatch(Topic<Event> topic, const std::type_identity_t<Event>& event) {
        return signal(topic).emit(event);
    }

private:
    template <class Event>
    Signal<const Event&>& signal(Topic<Event> topic) {
        auto& slot = signals_[{typeid(Event), std::string(topic.name)}];
        if (!slot) slot = std::make_shared<Signal<const Event&>>(supervisor_, "an event listener");
        return *static_cast<Signal<const Event&>*>(slot.get());
    }

    Supervisor& supervisor_;
    std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> signals_;
};

}  // namespace dovrana
