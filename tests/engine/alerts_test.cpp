/*
 * Checks the queue of alerts and the path by which a handler's exception ends up in one. The
 * fixture counts the touches and keys that get past the alerts to the game, and collects the
 * buttons answered, so a test can tell who received an input. Alerts belong to an owner, wait
 * their turn, and report a button counted from 1 or the dismissed value.
 */
#include "support/engine_fixture.hpp"

namespace dovrana {
namespace {

using namespace testing;

struct AlertsTest : EngineTest {
    AlertsTest() {
        engine.stage.touched.connect(root, [this](const Touch&) { ++reached_game; });
        engine.key.connect(root, [this](const KeyEvent&) { ++reached_game; });
    }

    void ask(Owner& owner, Alert alert) {
        alerts.show(owner, std::move(alert), [this](int button) { answers.push_back(button); });
    }

    // Finds a button by its words in the overlay and taps where it lies. The wait lets the alert
    // come up, and the check against the screen's area catches buttons that a long message has
    // pushed outside.
    void tap_label(const std::string& label) {
        wait(200ms);
        std::vector<Sighting> shown;
        engine.stage.overlay.look(1, shown);
        const auto found = std::find_if(shown.begin(), shown.end(),
                                        [&](const Sighting& seen) { return seen.name == label; });
        ASSERT_NE(found, shown.end());
        EXPECT_TRUE(engine.screen.area().contains(found->position));
        tap(found->position);
    }

    Alerts& alerts = engine.alerts;
    std::vector<int> answers;
    int reached_game = 0;
};

TEST_F(AlertsTest, AlertsTakeTurnsAndKeepInputFromTheGame) {
    const Census before = engine.census();
    ask(root, {"First", "", {"No", "Yes"}});
    // Sixty line breaks make the message far taller than usual, and its buttons must still be
    // within reach.
    ask(root, {"Second", std::string(60, '\n') + "Long", {"One", "Two", "Three"}});
    ask(root, {"Third", "", {"OK"}});
    tap({5, 5});
    press("a");
    // The first alert has two buttons, so a third is refused and the alert stays open.
    EXPECT_FALSE(alerts.answer(3));
    tap_label("Yes");
    tap_label("Three");
    back();
    EXPECT_THAT(answers, ElementsAre(2, 3, Alerts::dismissed));
    EXPECT_EQ(reached_game, 0);
    EXPECT_EQ(engine.census(), before);
    // With no alert left, the key gets through. It counts twice, once for the press and once for
    // the release.
    back();
    EXPECT_EQ(reached_game, 2);
}

TEST_F(AlertsTest, AnAlertClosesUnansweredWithItsOwner) {
    Group& owner = root.new_group();
    ask(owner, {"Shown"});
    ask(owner, {"Waiting"});
    ask(root, {"Kept"});
    // Takes away both the alert on show and the one in the queue, without an answer for either.
    owner.destroy();
    // An owner that is already destroyed gets no alert, so the root's alert is next.
    ask(owner, {"Too late"});
    EXPECT_EQ(alerts.open()->title, "Kept");
    back();
    EXPECT_EQ(alerts.open(), nullptr);
    EXPECT_THAT(answers, SizeIs(1));
}

TEST_F(AlertsTest, TheActivityIndicatorBlocksTheGameButNotAnAlert) {
    ask(root, {"Question", "", {"OK"}});
    alerts.set_activity_indicator(true);
    // Set twice but cleared once below: the indicator is a switch and not a count.
    alerts.set_activity_indicator(true);
    tap_label("OK");
    tap({5, 5});
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(reached_game, 0);
    alerts.set_activity_indicator(false);
    tap({5, 5});
    EXPECT_EQ(reached_game, 2);
}

TEST_F(AlertsTest, AnExceptionFromAnyHandlerBecomesAnEventAndTheLoopGoesOn) {
    std::vector<std::string> messages;
    // Returning true consumes the error, so no alert opens for it.
    engine.unhandledError.connect(root, [&](const UnhandledError& error) {
        messages.push_back(error.message);
        return true;
    });
    const auto fail = [](const char* message) {
        return [message](auto&&...) { throw std::runtime_error(message); };
    };
    constexpr Topic<int> topic{"score"};
    engine.events.listen(root, topic, fail("event"));
    // This listener comes after the one that throws and must still be called; its result makes the
    // dispatch true.
    engine.events.listen(root, topic, [](int score) { return score == 3; });
    EXPECT_TRUE(engine.events.dispatch(topic, 3));
    alerts.show(root, {"Question"}, fail("alert"));
    alerts.answer(Alerts::dismissed);
    engine.stage.touched.connect(root, fail("touch"));
    engine.network.get(root, {"http:///nowhere"}, fail("http"));
    root.after(0ms, fail("timer"));
    // A thrown int carries no message, hence "unknown error" at the end of the list.
    root.tween(root, {}, 0ms).then([] { throw 42; });
    // Brings out the four errors still due: touch, http, timer and tween.
    down({5, 5});
    EXPECT_THAT(messages, ElementsAre("event", "alert", "touch", "http", "timer", "unknown error"));
    EXPECT_THAT(take_errors(), SizeIs(messages.size()));
    EXPECT_EQ(alerts.open(), nullptr);
}

TEST_F(AlertsTest, ErrorsThatNobodyConsumesShareOneAlert) {
    // Even the error handler throws here. Three timer errors and three from the handler make the
    // six lines counted below, yet one alert is shown.
    engine.unhandledError.connect(root, [](const UnhandledError&) { throw 42; });
    root.every(10ms, 3, [] { throw std::runtime_error("oops"); });
    wait(100ms);
    EXPECT_EQ(alerts.open()->message, "oops");
    tap_label("OK");
    EXPECT_EQ(alerts.open(), nullptr);
    EXPECT_THAT(take_errors(), SizeIs(6));
}

}  // namespace
}  // namespace dovrana
