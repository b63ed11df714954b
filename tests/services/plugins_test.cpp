/*
 * Tests the reminders and the game services against a scripted phone. A fixture puts one Phone
 * into the host's plugins, start() builds a bare game on it, and the code under test then calls
 * the phone, which records what it was asked. Store holds back the answers to the calls it notes,
 * so a result shows after a later frame; take_events() runs one before it hands over what was
 * reported. The phone belongs to the fixture and not to the game, so its records add up over the
 * starts within a test.
 */
#include "platform/no_service_plugins.hpp"
#include "services/game_services.hpp"
#include "services/reminders.hpp"
#include "support/bare_game.hpp"
#include "toolkit/strings.hpp"

#include <gmock/gmock.h>

#include <set>

namespace dovrana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Text = const std::string&;
using Texts = std::vector<std::string>;

/// Answers at the next poll, and with a failure while `works` is off.
struct Store : NoGameServices {
    void poll() override {
        // The list is taken out before the answers run, so a call made from within an answer waits
        // for the next poll and does not change the vector being walked.
        for (const Callback& answer : std::exchange(answers, {})) answer();
    }
    void init(Done done) override { note("init", done); }
    void login(bool, std::function<void(SignIn)> listener) override { on_sign_in = listener; }
    bool is_connected() const override { return connected; }
    void show_leaderboard(Text id, const LeaderboardOptions& options) override {
        note("board " + id + " " + options.time_span);
    }
    void submit_score(Text id, double score, Done done) override {
        note("score " + id + " " + format_number(score), done);
    }
    void increment_achievement(Text id, double steps, Done done) override {
        note("increment " + id + " " + format_number(steps), done);
    }
    // Answered at once, so its event comes ahead of those of earlier calls that wait for poll().
    // The second achievement has no number, and the game's report leaves it out: {"a":3}.
    void load_achievements(bool, Loaded<std::vector<Achievement>> loaded) override {
        loaded(std::vector<Achievement>{{"a", 3}, {"b"}});
    }
    // With `works` off even a snapshot that exists cannot be opened. That is how a test makes
    // saving fail, since save_snapshot() answers true whatever the switch says.
    void open_snapshot(Text name, bool create, Loaded<Snapshot> opened) override {
        if (create && works) snapshots.try_emplace(name, Snapshot{name});
        opened(works && snapshots.contains(name) ? std::optional(snapshots[name]) : std::nullopt);
    }
    void save_snapshot(const Snapshot& snapshot, Done done) override {
        snapshots[snapshot.name] = snapshot;
        done(true);
    }
    void delete_snapshot(const Snapshot& snapshot, Done done) override {
        done(snapshots.erase(snapshot.name) > 0);
    }

    void note(Text call, const Done& done = {}) {
        calls.push_back(call);
        // `works` is read when the answer is given, not when the call is made, so a test can still
        // flip it in between.
        if (done) answers.push_back([this, done] { done(works); });
    }

    bool works = true;
    bool connected = false;
    Texts calls;
    std::vector<Callback> answers;
    // Kept for the test to call, more than once if need be; it stays here after the GameServices
    // that set it has gone.
    std::function<void(SignIn)> on_sign_in;
    std::map<std::string, Snapshot> snapshots;
};

/// A saved game's contents are its level.
struct Phone : ServicePlugins, NotificationsPlugin, LocalNotifications, Backups, Stats {
    struct Scheduled {
        std::string seconds, text, id;
    };

    NotificationsPlugin& notifications() override { return *this; }
    LocalNotifications& local_notifications() override { return *this; }
    GameServicesPlugin& game_services() override { return store; }
    Backups& lib_backup() override { return *this; }
    Stats& lib_stats() override { return *this; }

    std::optional<std::string> schedule(Text seconds, Text text, Text id, Text) override {
        return series.emplace_back(Scheduled{seconds, text, id}).id;
    }
    // This form carries no id, so "ios" marks in `series` which of the two was called.
    std::optional<std::string> schedule(int seconds, const Notification& notification) override {
        return schedule(std::to_string(seconds), notification.alert, "ios", "");
    }
    void cancel_all(Text count) override {
        EXPECT_EQ(count, "10");
        cancel_all();
    }
    // A registration starts by cancelling what was scheduled before, so counting cancellations
    // counts registrations, and `series` holds the latest set alone. The form with a count ends
    // here too and adds one, not two.
    void cancel_all() override {
        series.clear();
        ++registrations;
    }
    std::optional<Info> get_info(Text data, bool) override { return Info{data}; }
    // The player's own level, which a level check sets against that of the saved game.
    std::optional<std::string> get_stats_data(Text, bool) override { return level; }

    Store store;
    std::vector<Scheduled> series;
    int registrations = 0;
    std::string level = "5";
};

class RemindersTest : public BareGameTest {
protected:
    RemindersTest() {
        options.host.plugins.services = phone;
        options.modules.lib_notification = standard_modules().lib_notification;
        options.adjust = [](Settings& settings) { settings.push_notifications = true; };
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

// Each text carries the earlier ones behind it, newest first and split by "###", so `earlier` is
// rebuilt in the same order from the first part of each reminder.
TEST_F(RemindersTest, AndroidGetsEveryTextOnceWithUpToFourEarlierOnes) {
    start();
    ASSERT_THAT(phone->series, SizeIs(10));
    Texts earlier;
    for (const int days : {1, 2, 3, 7, 14, 21, 28, 35, 42, 49}) {
        // `earlier` still lacks the current text here, so its size is the index of the reminder;
        // after the insertion it is the id, which counts from 1.
        const Phone::Scheduled& reminder = phone->series[earlier.size()];
        const Texts texts = split(reminder.text, "###");
        earlier.insert(earlier.begin(), texts.front());
        Texts expected = earlier;
        // The seventh reminder, for example, has seven texts to show: its own and four earlier
        // ones stay, the sixth place becomes "...", and the rest is cut. With five or fewer
        // nothing is cut.
        if (expected.size() > 5) {
            expected.resize(6);
            expected.back() = "...";
        }
        EXPECT_EQ(texts, expected);
        EXPECT_EQ(reminder.seconds, std::to_string(days * 86400));
        EXPECT_EQ(reminder.id, std::to_string(earlier.size()));
    }
    // A set drops duplicates, so ten entries mean that no text came twice.
    EXPECT_THAT(std::set(earlier.begin(), earlier.end()), SizeIs(10));
}

TEST_F(RemindersTest, IosGetsPlainTextsAndWindowsNothing) {
    options.target = Target::windows;
    start();
    // Cancelling would have counted as well, so the plugin has not been touched at all.
    EXPECT_EQ(phone->registrations, 0);

    options.target = Target::itunes;
    options.debug = true;
    options.adjust = [](Settings& settings) {
        settings.push_notifications = true;
        settings.notifications.assign(3, {"Hello"});
    };
    start();
    ASSERT_THAT(phone->series, SizeIs(3));
    EXPECT_THAT(phone->series[2], testing::FieldsAre("6", "Hello", "ios"));
}

TEST_F(RemindersTest, StartsAfreshAfterALongAbsenceButOnlyOnceAnHour) {
    start();
    // A new registration needs more than 30 minutes away and an hour since the last one. 40
    // minutes is long enough away but too soon; 30 more make 70 since the start, but the absence
    // is too short; 31 meets both. After that 59 is too soon again, and 120 meets both.
    for (const auto& [away, registrations] :
         {std::pair{40min, 1}, {30min, 1}, {31min, 2}, {59min, 2}, {120min, 3}}) {
        game->suspend();
        game->resume(away);
        EXPECT_EQ(phone->registrations, registrations) << away.count();
    }
}

TEST_F(RemindersTest, PlayerWhoOptedOutIsNeverReminded) {
    write_document("session.dat", R"({"notifications": false})");
    // A second Reminders is asked directly, so that the refusal shows in the return value as well
    // as in the empty series.
    Reminders reminders(start());
    EXPECT_FALSE(reminders.register_notifications(true));
    game->suspend();
    game->resume(2h);
    EXPECT_THAT(phone->series, IsEmpty());
}

class GameServicesTest : public BareGameTest {
protected:
    GameServicesTest() { options.host.plugins.services = phone; }

    GameServices& load() {
        // The old services work on the game of the last start, so they go before start() is called
        // again.
        services.reset();
        services.emplace(start());
        game->engine.events.listen(*services, gameServicesEvent, [this](const auto& event) {
            // Each event becomes "action status name value", with "-" for a part that is absent,
            // so that a test can compare whole lines.
            events_.push_back(event.action + " " + event.status + " " +
                              event.real_name.value_or("-") + " " + event.value.value_or("-"));
        });
        game->wait(150ms);
        return *services;
    }

    // The frame lets waiting answers and events arrive; without it the list would lack the latest
    // calls.
    Texts take_events() {
        game->frame();
        return std::exchange(events_, {});
    }

    void TearDown() override {
        // The services were built on the context from start(), so they are let go before the base
        // class clears up.
        services.reset();
        BareGameTest::TearDown();
    }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
    // Bound to a part of `phone`, which therefore has to be declared first.
    Store& store = phone->store;
    std::optional<GameServices> services;

private:
    Texts events_;
};

TEST_F(GameServicesTest, StartsOnlyOnPlayAndMayBeTriedAgain) {
    options.target = Target::amazon;
    EXPECT_FALSE(load().init());
    EXPECT_THAT(store.calls, IsEmpty());

    options.target = Target::play;
    store.works = false;
    EXPECT_FALSE(load().initialized);
    store.works = true;
    // The first call starts a new attempt after the failed one, and the second finds it still
    // waiting for its answer. Hence two "init" in all, one from load() and one from here.
    services->init();
    services->init();
    game->frame();
    EXPECT_TRUE(services->initialized);
    EXPECT_THAT(store.calls, ElementsAre("init", "init"));
}

TEST_F(GameServicesTest, ReportsEachWayOfSigningInAndOut) {
    using enum GameServicesPlugin::SignIn;
    load().login();
    store.on_sign_in(failed);
    // The argument marks a sign-in that the player asked for, and its events begin with "user_".
    // One listener hears all three outcomes that follow.
    services->login(true);
    for (const auto outcome : {cancelled, signed_in, signed_out}) store.on_sign_in(outcome);
    store.connected = true;
    services->is_connected(true);
    services->logout();
    EXPECT_THAT(take_events(),
                ElementsAre("signin false - -", "user_signin false user_canceled_signin -",
                            "user_signin true - -", "user_logout true - -", "check_signin true - -",
                            "signout true - -"));
    services.reset();
    store.on_sign_in(signed_out);  // too late to be heard
    EXPECT_THAT(take_events(), IsEmpty());
}

TEST_F(GameServicesTest, WithoutAPlayerEveryOperationFails) {
    // `connected` is still off. Ten calls give eight events, as a leaderboard reports nothing and
    // the two saves report one failure between them, and the store hears of none but "init".
    GameServices& gpgs = load();
    gpgs.submit_leaderboard_score("id", 12.0, "n");
    gpgs.increment_achievement("id");
    gpgs.unlock_achievement("id", "n");
    gpgs.load_achievements();
    gpgs.submit_event("id", "2", "n");
    gpgs.save_snapshot("f", "1");
    gpgs.save_snapshot("f", "1", "", true);
    gpgs.open_snapshot("f");
    gpgs.delete_snapshot("f");
    gpgs.show_leaderboard("id");
    EXPECT_THAT(take_events(),
                ElementsAre("set_high_score false n 12", "increment_achievement false - -",
                            "unlock_achievement false n -", "get_achievements false - -",
                            "submit_event false n 2", "save_game false - -", "load_game false - -",
                            "delete_game false - -"));
    EXPECT_THAT(store.calls, ElementsAre("init"));
}

TEST_F(GameServicesTest, PassesOnOnlySoundScoresAndSteps) {
    store.connected = true;
    GameServices& gpgs = load();
    // "many" is no number and is dropped, as are the empty id and the steps 0, -2 and "x" below. A
    // call without steps counts as 1, and an unknown time span still opens the board, with the
    // span left empty.
    for (const char* score : {"many", "120"}) gpgs.submit_leaderboard_score("id", score, "n");
    gpgs.submit_leaderboard_score("", 1.0);
    for (const char* steps : {"0", "-2", "x"}) gpgs.increment_achievement("id", steps);
    gpgs.increment_achievement("id");
    for (const char* span : {"weekly", "yearly"}) gpgs.show_leaderboard("id", {.time_span = span});
    gpgs.load_achievements();
    EXPECT_THAT(store.calls, ElementsAre("init", "score id 120", "increment id 1",
                                         "board id weekly", "board id "));
    EXPECT_THAT(take_events(),
                ElementsAre(R"(get_achievements true {"a":3} -)", "set_high_score true n 120",
                            "increment_achievement true - -"));
}

TEST_F(GameServicesTest, LevelCheckKeepsASavedGameThatIsFurtherOn) {
    store.connected = true;
    GameServices& gpgs = load();
    gpgs.open_snapshot("f", true);
    gpgs.save_snapshot("f", "7", "old");
    // Level 5 is behind the saved 7, so the text "old" survives. At level 7 the two are equal and
    // the save goes through, which the second load shows. Neither checked save adds an event of
    // its own; the last one does, because its snapshot cannot be opened.
    gpgs.save_snapshot("f", "5", "behind", true);
    gpgs.open_snapshot("f");
    phone->level = "7";
    gpgs.save_snapshot("f", "7", "level", true);
    gpgs.open_snapshot("f");
    gpgs.delete_snapshot("f");
    store.works = false;
    gpgs.save_snapshot("f", "8", "", true);
    EXPECT_THAT(take_events(), ElementsAre("check_load_game false - -", "save_game true - -",
                                           "load_game true 7 old", "load_game true 7 level",
                                           "delete_game true - -", "save_game false - -"));
}

}  // namespace
}  // namespace dovrana
