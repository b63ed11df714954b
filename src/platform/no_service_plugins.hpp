/*
 * Fills the service interfaces with answers that need no service. A request that carries a
 * callback has it called before the request returns; the others do nothing, or return false or an
 * empty value. The outer class hands itself out as most of the interfaces and holds the game
 * services as a member, so the references it gives live as long as it does. Nothing is remembered
 * between calls, so they may come in any order.
 */
#pragma once

#include "platform/service_plugins.hpp"

namespace dovrana {

/// Nobody can sign in, so whatever needs a player fails.
class NoGameServices : public GameServicesPlugin {
public:
    void poll() override {}
    void enable_debug() override {}
    // Starting up succeeds although signing in does not, so a caller that waits for this goes on
    // to `login` and gets its refusal there.
    void init(Done done) override { done(true); }

    // The listener runs inside this call, so whatever it uses must be ready beforehand.
    void login(bool, std::function<void(SignIn)> listener) override { listener(SignIn::failed); }
    void logout() override {}
    bool is_connected() const override { return false; }

    void show_leaderboard(const std::string&, const LeaderboardOptions&) override {}
    void show_all_leaderboards() override {}
    void submit_score(const std::string&, double, Done done) override { done(false); }

    void show_achievements() override {}
    void increment_achievement(const std::string&, double, Done done) override { done(false); }
    void unlock_achievement(const std::string&, Done done) override { done(false); }
    void load_achievements(bool, Loaded<std::vector<Achievement>> loaded) override { loaded({}); }
    void increment_event(const std::string&, double) override {}

    void show_snapshots(const SnapshotsDialog&) override {}
    void load_snapshots(bool, Done done) override { done(false); }
    void open_snapshot(const std::string&, bool, Loaded<Snapshot> opened) override { opened({}); }
    void save_snapshot(const Snapshot&, Done done) override { done(false); }
    void delete_snapshot(const Snapshot&, Done done) override { done(false); }
};

/// A desktop schedules no reminder, and has no saved game in a store's keeping.
class NoServicePlugins : public ServicePlugins,
                         private NotificationsPlugin,
                         private LocalNotifications,
                         private Backups,
                         private Stats {
public:
    NotificationsPlugin& notifications() override { return *this; }
    LocalNotifications& local_notifications() override { return *this; }
    GameServicesPlugin& game_services() override { return game_services_; }
    Backups& lib_backup() override { return *this; }
    Stats& lib_stats() override { return *this; }

private:
    using Text = const std::string&;

    // The overloads of `schedule` and `cancel_all` come from different bases and differ in their
    // parameters, so each overrides its own.
    std::optional<std::string> schedule(Text, Text, Text, Text) override { return {}; }
    void cancel_all(Text) override {}
    std::optional<std::string> schedule(int, const Notification&) override { return {}; }
    void cancel_all() override {}
    std::optional<Info> get_info(Text, bool) override { return {}; }
    std::optional<std::string> get_stats_data(Text, bool) override { return {}; }

    NoGameServices game_services_;
};

}  // namespace dovrana
