#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace dovrana {

/// The Android plug-in "plugin.tovaro.notifications". It takes every argument as text.
class NotificationsPlugin {
public:
    virtual ~NotificationsPlugin() = default;

    /// The reminder's identifier, if it has been scheduled.
    virtual std::optional<std::string> schedule(const std::string& seconds, const std::string& text,
                                                const std::string& id,
                                                const std::string& category) = 0;

    /// Cancels the reminders with the ids from "1" to `count`.
    virtual void cancel_all(const std::string& count) = 0;
};

/// The local notifications of iOS.
class LocalNotifications {
public:
    struct Notification {
        std::string alert;
        int badge = 0;
        std::string custom_msg;
        int category = 0;
    };

    virtual ~LocalNotifications() = default;

    /// The notification's identifier, if it has been scheduled.
    virtual std::optional<std::string> schedule(int seconds, const Notification& notification) = 0;
    virtual void cancel_all() = 0;
};

/// The store's sign-in, leaderboards, achievements, events and saved games. A callback is called
/// at once or from `poll`.
class GameServicesPlugin {
public:
    enum class SignIn { signed_in, failed, cancelled, signed_out };

    struct Achievement {
        std::string id;
        std::optional<int> steps;
    };

    struct Snapshot {
        std::string name;
        std::string contents;
        std::string description;
    };

    struct LeaderboardOptions {
        bool friends_only = false;
        std::string time_span;  // "all time", "weekly", "daily" or none
    };

    struct SnapshotsDialog {
        std::string title;
        bool allow_add = false;
        bool allow_delete = false;
        int most_entries = 0;
    };

    using Done = std::function<void(bool success)>;

    /// Gets nothing after a failure.
    template <class Result>
    using Loaded = std::function<void(const std::optional<Result>&)>;

    virtual ~GameServicesPlugin() = default;

    virtual void poll() = 0;
    virtual void enable_debug() = 0;
    virtual void init(Done done) = 0;

    /// The listener is kept, and also hears when the player signs out in a dialog of the store's.
    virtual void login(bool user_initiated, std::function<void(SignIn)> listener) = 0;
    virtual void logout() = 0;
    virtual bool is_connected() const = 0;

    virtual void show_leaderboard(const std::string& id, const LeaderboardOptions& options) = 0;
    virtual void show_all_leaderboards() = 0;
    virtual void submit_score(const std::string& id, double score, Done done) = 0;

    virtual void show_achievements() = 0;
    virtual void increment_achievement(const std::string& id, double steps, Done done) = 0;
    virtual void unlock_achievement(const std::string& id, Done done) = 0;
    virtual void load_achievements(bool reload, Loaded<std::vector<Achievement>> loaded) = 0;
    virtual void increment_event(const std::string& id, double steps) = 0;

    virtual void show_snapshots(const SnapshotsDialog& dialog) = 0;
    virtual void load_snapshots(bool reload, Done done) = 0;
    virtual void open_snapshot(const std::string& name, bool create, Loaded<Snapshot> opened) = 0;
    virtual void save_snapshot(const Snapshot& snapshot, Done done) = 0;
    virtual void delete_snapshot(const Snapshot& snapshot, Done done) = 0;
};

/// `lib_backup`: knows the format of a saved game.
class Backups {
public:
    struct Info {
        std::string level;
    };

    virtual ~Backups() = default;
    virtual std::optional<Info> get_info(const std::string& data, bool encoded) = 0;
};

/// `lib_stats`: knows how far the player has come on this device.
class Stats {
public:
    virtual ~Stats() = default;
    virtual std::optional<std::string> get_stats_data(const std::string& key, bool local) = 0;
};

/// What the online services need from outside the program. Each lives as long as this does.
class ServicePlugins {
public:
    virtual ~ServicePlugins() = default;

    virtual NotificationsPlugin& notifications() = 0;
    virtual LocalNotifications& local_notifications() = 0;
    virtual GameServicesPlugin& game_services() = 0;
    virtual Backups& lib_backup() = 0;
    virtual Stats& lib_stats() = 0;
};

}  // namespace dovrana
