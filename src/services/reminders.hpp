#pragma once

#include "engine/actor.hpp"
#include "platform/system.hpp"

#include <optional>
#include <vector>

namespace dovrana {

class Context;
struct Reminder;

/// `lib_notification`: has the device remind the player of the game, less and less often over the
/// seven weeks after they last played.
class Reminders : private Actor {
public:
    explicit Reminders(Context& context);

    /// The texts of a language pack, in the order of the settings' own.
    std::vector<std::string> curr_lang;

    bool initialized() const { return initialized_; }

    /// Does nothing for a player who has opted out, nor in the simulator.
    void init();

    /// Schedules the series afresh. False when `init` refuses, and within an hour of the last time
    /// unless it is forced.
    bool register_notifications(bool force = false);
    void cancel_notifications();

private:
    enum class Route { none, android, ios };

    static Route route_of(const Context& context);

    std::vector<Reminder> draw_series();
    std::optional<std::string> schedule(const std::vector<Reminder>& series, std::size_t index);
    void on_app_event(AppEvent event);
    void log(std::string_view message) const;

    Context& context_;
    Route route_;
    bool initialized_ = false;
    std::vector<std::string> identifiers_;
    UnixTime last_registration_ = 0;
    std::optional<UnixTime> last_suspend_;
};

}  // namespace dovrana
