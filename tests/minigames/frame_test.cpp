/*
 * Holds every minigame to the same rules: entering by its door, winning, the card, leaving by the
 * home button or the back key, and the bar. A Play supplies what differs, namely the scene, door,
 * room, number of steps and the right and wrong moves. Each test starts in the reception and
 * travels with go_to(), and play_up_to() then brings the bar to a given count. What a visit leaves
 * behind is found by comparing a census taken at the menu before and after.
 */
#include "clinic/reception/doors.hpp"
#include "moves/plays.hpp"
#include "support/without_ads.hpp"

namespace dovrana {
namespace {

constexpr auto chart = "alergic_to.png";
constexpr auto home_button = "button_reception.png";
constexpr auto next_button = "nutton_next.png";
constexpr auto card_time = 5s;  // until both of its buttons answer

class FrameTest : public testing::TestWithParam<Play> {
protected:
    const Play& play = GetParam();
    Player player{without_ads({.scene = "scene_reception"})};

    // A failed assertion in here ends this helper alone; the calling test carries on with its next
    // line.
    void go_to(std::string_view scene) {
        player.context.go_to(scene);
        ASSERT_TRUE(player.wait_for_scene(scene, 1s));
    }

    void win() { play_up_to(player, play, play.steps); }

    /// The length of the fill that is drawn, in steps.
    float steps_shown() const {
        const Rect& screen = player.context.visible_area;
        // Without a fill the result stays negative, so it can't pass for an empty bar.
        float fill = -1;
        for (const Sighting& rect : player.find_all("rect")) {
            // The fill is told from other rectangles by its middle, 10 above the lower edge. On a
            // screen 320 wide with 20 steps, a fill of 32 gives 32 / 320 * 20 = 2 steps.
            if (std::abs(rect.position.y - (screen.bottom - 10)) < 0.1f) fill = rect.bounds.width();
        }
        return fill / screen.width() * static_cast<float>(play.steps);
    }

    /// What is alive at the title menu, which is the same at every visit after the first.
    Census census_at_menu() {
        go_to("menu");
        player.wait(1s);
        return player.engine.census();
    }
};

TEST_P(FrameTest, IsWonFromItsDoorThroughTheCardIntoItsRoom) {
    go_to("menu");
    player.context.session.suggestions = {play.door};
    // The second list gets another door, so that the two don't name the same one.
    player.context.session.vacation_suggestions = {play.door == 1 ? 2 : 1};
    go_to("scene_reception");
    player.wait(4s);
    player.tap_on(door_spec(play.door).image);
    ASSERT_TRUE(player.wait_for_scene(play.scene, 1s));

    // One step short of full there must be no card; win() then adds the step that is left.
    play_up_to(player, play, play.steps - 1);
    EXPECT_FALSE(player.find(chart));
    win();
    player.wait(card_time);
    EXPECT_TRUE(player.sees(chart));
    EXPECT_EQ(player.find_all("v.png").size(), 1U);
    EXPECT_EQ(player.find_all("x_alergic_to.png").size(), 3U);

    player.tap_on(next_button);
    EXPECT_TRUE(player.wait_for_scene(play.room, 1s));
}

TEST_P(FrameTest, WrongMovesCostAStepButNeverMoreThanThereIs) {
    go_to(play.scene);
    // On an empty bar there is nothing to take, and the call reports that with false.
    EXPECT_FALSE(minigame(player).removePoints());
    play_up_to(player, play, 2);
    const int before = points(player);
    play.play_wrong(player);
    EXPECT_EQ(points(player), before - 1);
    // The drawn bar may lag behind the points, so it gets two seconds to come within a hundredth
    // of a step.
    EXPECT_TRUE(player.wait_until(
        [this] { return std::abs(steps_shown() - static_cast<float>(points(player))) < 0.01f; },
        2s));
}

TEST_P(FrameTest, HomeAndBackLeadToTheReceptionAndLeaveNothingBehind) {
    const std::pair<std::string_view, Callback> moments[] = {
        {"at once", [] {}},
        {"just after a move", [this] { play.play_right(player); }},
        {"with the card up", [this] { win(), player.wait(card_time); }},
    };
    go_to("menu");  // the privacy notice listens to the first one alone
    player.wait(1s);
    // One game keeps its empty scene loaded from its first visit on.
    go_to(play.scene);
    // Taken after one full visit, so that what a first visit loads for good is part of the
    // baseline.
    const Census at_first = census_at_menu();

    for (const auto& [when, reach] : moments) {
        for (const bool by_key : {false, true}) {
            SCOPED_TRACE(testing::Message() << (by_key ? "back " : "home ") << when);
            go_to(play.scene);
            reach();
            by_key ? player.back() : player.tap_on(home_button);
            ASSERT_TRUE(player.wait_for_scene("scene_reception", 1s));
            // The visit may end in the middle of a touch, and nothing may hold on to that touch
            // afterwards.
            EXPECT_EQ(player.engine.stage.focus(), nullptr);
            EXPECT_EQ(census_at_menu(), at_first);
            // A looping sound that starts late would show up only after a while, long after the
            // game is gone.
            player.wait(3s);
            EXPECT_FALSE(player.is_playing("pollen_amb") || player.is_playing("sea_conveyor_loop"));
        }
    }
}

TEST_P(FrameTest, BackPressedTwiceWhileTheCardComesLeavesOnceAndTheNextVisitIsFresh) {
    // Back is pressed right after the win and at two later moments while the card is still coming.
    // From the second pass on, the checks at the top also prove that the win before left nothing
    // in the new visit.
    for (const Duration into_card : {0ms, 1700ms, 3300ms}) {
        go_to(play.scene);
        EXPECT_EQ(steps_shown(), 0);
        EXPECT_FALSE(player.find(chart));
        EXPECT_TRUE(player.sees(home_button));

        win();
        player.wait(into_card);
        player.back();
        player.back();
        ASSERT_TRUE(player.wait_for_scene("scene_reception", 1s));
        player.wait(card_time);
        // Had the second press caused another change of scene, the previous name would no longer
        // be that of the game.
        EXPECT_EQ(player.engine.scenes.previous_name(), play.scene);
    }
}

TEST_P(FrameTest, ABarThatFillsAgainShowsNoSecondCard) {
    go_to(play.scene);
    win();
    Minigame& game = minigame(player);
    // A full bar takes no more points. Going one down and up again fills it a second time, and
    // that must not bring another card.
    EXPECT_FALSE(game.addPoints());
    EXPECT_TRUE(game.removePoints());
    EXPECT_TRUE(game.addPoints());
    player.wait(card_time);
    EXPECT_EQ(player.find_all(chart).size(), 1U);
}

TEST_P(FrameTest, FrameFactorIsBoundedAcrossALongFrameAndASuspension) {
    go_to(play.scene);
    const Minigame& game = minigame(player);
    EXPECT_FLOAT_EQ(game.frame_factor(), 0.5f);
    // However long the frame, the factor stops at 3, six times the 0.5 above, so nothing can leap
    // ahead after a stall.
    player.frame(20s);
    EXPECT_FLOAT_EQ(game.frame_factor(), 3);

    player.suspend();
    player.resume(1h);
    player.frame(1h);
    EXPECT_FLOAT_EQ(game.frame_factor(), 3);
    // The game has to be playable still after the long break, not just bounded.
    play_up_to(player, play, 2);
}

// The scene becomes part of the test's name, so each play needs a scene of its own, written in
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Minigames, FrameTest, testing::ValuesIn(all_plays()),
                         [](const auto& row) { return std::string(row.param.scene); });

}  // namespace
}  // namespace dovrana
