/*
 * Checks when the request for a rating appears and what the parental gate lets through. Both put
 * up an alert, which the tests read through engine.alerts and answer by button number, counted
 * from 1. The rating keeps its state in the documents session.dat and options.data, so a test can
 * prepare them before start() and read them afterwards. The gate reports through two callbacks,
 * which the fixture turns into a word.
 */
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

using namespace testing;

class Rating : public BareGameTest {
protected:
    static constexpr int rate = 1, later = 2;

    void start_and_play() { start().utils.showRateDialog = true; }

    // Moves the clock on first and then asks, so the time given counts towards the decision. The
    // result has to agree with the alert, which means that an earlier alert must be answered
    // before the next call.
    bool asks_after(Duration time) {
        game->system.pass(time);
        const bool asked = game->context.utils.rateDialog();
        EXPECT_EQ(game->engine.alerts.open() != nullptr, asked);
        return asked;
    }

    void answer(int button) { ASSERT_TRUE(game->engine.alerts.answer(button)); }
};

TEST_F(Rating, IsDueOnceAfterTenMinutesAndThenADayAfterEachPostponement) {
    start_and_play();
    EXPECT_FALSE(asks_after(600s));
    // Ten minutes exactly are too early, one second more is enough. A postponement is different:
    // it ends at 24 hours to the second.
    ASSERT_TRUE(asks_after(1s));
    EXPECT_THAT(*game->engine.alerts.open(),
                FieldsAre("Rate Dovrana",
                          "If you enjoy using Dovrana, would you mind taking a moment to rate it? "
                          "It wouldn't take more than a minute. Thanks for your support!",
                          ElementsAre("Rate", "Remind me later")));
    EXPECT_THAT(read_document("session.dat"), HasSubstr(R"("first_day_rate":1)"));
    answer(later);
    EXPECT_FALSE(asks_after(24h - 1s));
    EXPECT_TRUE(asks_after(1s));

    // Dismissing the alert postpones nothing, so the request is due again without a wait.
    answer(Alerts::dismissed);
    EXPECT_TRUE(asks_after(0s));
    EXPECT_THAT(game->system.opened, IsEmpty());
}

TEST_F(Rating, OpensTheStoreAndIsNeverAskedForAgain) {
    for (const Target target : {Target::play, Target::windows}) {
        options.target = target;
        // Wipes what the round before has saved. The date 1 lies far behind the simulated clock,
        // so the request is due at once.
        write_document("session.dat", "");
        write_document("options.data", "rate_dialog_choice<=>1~rate_dialog_first_show_date<=>1~");
        start_and_play();
        ASSERT_TRUE(asks_after(0s));
        answer(rate);
        EXPECT_THAT(game->system.opened, SizeIs(target == Target::play ? 1 : 0));
        EXPECT_FALSE(asks_after(1000h));
        EXPECT_TRUE(game->context.session.first_day_rate);
    }
}

TEST_F(Rating, WaitsUntilThePlayerHasPlayedButStartsCountingAtOnce) {
    start();
    EXPECT_FALSE(asks_after(0s));
    EXPECT_THAT(read_document("options.data"), HasSubstr("1800000000"));
    EXPECT_FALSE(asks_after(1000h));

    options.adjust = [](Settings& settings) { settings.rateDialog = false; };
    start_and_play();
    EXPECT_FALSE(asks_after(1000h));
}

class Gate : public BareGameTest {
protected:
    void ask(Owner& owner) {
        // The callbacks append to it, so one that ran twice would show as "passedpassed".
        outcome.clear();
        game->context.parental_gate.show_dialog(
            owner, {[this] { outcome += "passed"; }, [this] { outcome += "failed"; }});
    }

    std::string outcome;
};

TEST_F(Gate, ThatIsOffLetsEveryoneThroughAtOnce) {
    Context& context = start();
    ask(context);
    context.parental_gate.show_dialog(context);
    EXPECT_EQ(outcome, "passed");
    EXPECT_FALSE(game->engine.alerts.open());
}

TEST_F(Gate, OpensOnlyToTheRightSum) {
    options.target = Target::itunes;
    Context& context = start();
    int right_is_first = 0;
    for (int round = 0; round < 120; ++round) {
        ask(context);
        const Alert alert = *game->engine.alerts.open();
        ASSERT_THAT(
            alert, FieldsAre("Adult Verification", MatchesRegex(R"(([1-9]|10) \+ ([1-9]|10) = \?)"),
                             ElementsAre(_, _, "Cancel")));
        // stoi stops at the first character that is no digit and skips leading blanks: "7 + 5 = ?"
        // gives 7, the rest after the plus gives 5, and the sum is 12.
        const int sum =
            std::stoi(alert.message) + std::stoi(alert.message.substr(alert.message.find('+') + 1));
        const int right = alert.buttons[0] == std::to_string(sum) ? 1 : 2;
        EXPECT_EQ(std::stoi(alert.buttons[right - 1]), sum);
        // The wrong answer is the other of the first two buttons: index 1 if the right one is
        // button 1, index 0 if it is button 2. It exceeds the sum by 1 to 10.
        EXPECT_THAT(std::stoi(alert.buttons[2 - right]) - sum, AllOf(Ge(1), Le(10)));
        right_is_first += right == 1;

        const int button = round % 4;  // 0 dismisses it
        game->engine.alerts.answer(button);
        EXPECT_EQ(outcome, button == right ? "passed" : "failed");
        game->frame();
    }
    // A fair choice gives 60 of 120 with a standard deviation of about 5.5, so a margin of 20
    // rarely fails by chance.
    EXPECT_NEAR(right_is_first, 60, 20);
}

TEST_F(Gate, ClosesUnansweredWhenItsOwnerGoes) {
    options.target = Target::itunes;
    start();
    Group& link = game->engine.stage.root.new_group();
    ask(link);
    link.destroy();
    game->frame();
    EXPECT_FALSE(game->engine.alerts.open());
    EXPECT_EQ(outcome, "");
}

}  // namespace
}  // namespace dovrana
