#pragma once

#include "engine/actor.hpp"
#include "engine/event_bus.hpp"
#include "platform/service_plugins.hpp"

#include <variant>

namespace dovrana {

class Context;

/// The outcome of an operation of `GameServices`.
struct GameServicesEvent {
    std::string action;
    std::string status;  // "true" or "false"
    std::optional<std::string> real_name;
    std::optional<std::string> value;
    std::string name = "gameServicesEvent";
};

inline constexpr Topic<GameServicesEvent> gameServicesEvent{"gameServicesEvent"};

/// `lib_gpgs`: sign-in, leaderboards, achievements and saved games on the "play" store. It starts
/// by itself shortly after it is made. An empty id or file name is one that is missing.
class GameServices : public Actor {
public:
    using Text = std::optional<std::string>;

    /// A number, or a text that should spell one.
    using Amount = std::optional<std::variant<double, std::string>>;

    explicit GameServices(Context& context);

    bool initialized = false;
    bool initializing = false;
    TaskHandle autoinit_timer;

    /// False on any other store.
    bool init();

    void login(bool by_user = false);
    void logout();
    bool is_connected(bool report = false);

    // A `name` is the caller's own, and comes back as the event's `real_name`.
    void show_leaderboard(const std::string& id = "",
                          GameServicesPlugin::LeaderboardOptions options = {});
    void submit_leaderboard_score(const std::string& id, const Amount& score,
                                  const Text& name = {});
    void show_achievements();
    void increment_achievement(const std::string& id, const Amount& steps = {},
                               const Text& name = {});
    void unlock_achievement(const std::string& id, const Text& name = {});
    void load_achievements(bool reload = false);
    void submit_event(const std::string& id, const Amount& steps = {}, const Text& name = {});

    void show_snapshots_dialog(const std::string& title = "My Savegames");
    void open_snapshot(const std::string& filename, bool check = false);
    void load_snapshots(bool reload = false);

    // Both answer whether the plug-in was asked. `check_level` keeps a snapshot that is further on
    // than this device, and reports nothing but a failure to open it.
    bool save_snapshot(const std::string& filename, const Text& data,
                       const std::string& description = "", bool check_level = false);
    bool delete_snapshot(const std::string& filename);

private:
    using Snapshot = GameServicesPlugin::Snapshot;

    /// What an event says whichever way things go.
    struct Subject {
        std::string action;
        Text real_name;
        Text value;
    };

    /// Reports a failure of the subject, if there is one, when nobody is signed in.
    bool require_player(const std::optional<Subject>& subject = {});
    bool require(bool condition, std::string_view complaint) const;
    std::optional<double> positive_steps(const Amount& steps) const;
    bool is_ahead_of_this_device(const Snapshot& snapshot) const;

    /// The plug-in may answer when we are gone.
    template <class Call>
    auto while_alive(Call call);
    GameServicesPlugin::Done reporting(const std::optional<Subject>& subject);
    void open(const std::string& filename, bool create, const std::string& action,
              std::function<void(Snapshot)> opened);

    void send(const Subject& subject, bool status);
    void log_answer(std::string_view call, bool success) const;
    void log(std::string_view message) const;

    Context& context_;
    GameServicesPlugin& plugin_;
};

}  // namespace dovrana
