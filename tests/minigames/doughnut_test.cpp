/*
 * Plays the doughnut game, in which a press on the button that matches the bottom doughnut sends
 * it flying and lets the stack move down by one. The tests look at the colours drawn for a visit,
 * the flight and the refill, wrong presses, the ways a touch can end and the full bar. Most of
 * them finish by comparing the stack with its exact places at rest, so they first wait until all
 * movement is over. Waits of 600 ms at the start let the stack drop in.
 */
#include "moves/doughnut_play.hpp"

#include <set>

namespace dovrana {
namespace {

using testing::ElementsAre;

class DoughnutTest : public testing::Test {
protected:
    Player player{{.scene = "minigame_doughnuts"}};

    // At rest there are eight doughnuts in one column, 35 apart from 105 down to 350. The
    // comparison is exact, so a gap, an extra one or one still on its way fails it.
    void expect_a_tidy_stack() {
        std::vector<float> heights;
        for (const Sighting& doughnut : doughnuts_seen(player)) {
            EXPECT_EQ(doughnut.position.x, 160);
            EXPECT_FLOAT_EQ(doughnut.bounds.height(), 95);
            heights.push_back(doughnut.position.y);
        }
        EXPECT_THAT(heights, ElementsAre(105, 140, 175, 210, 245, 280, 315, 350));
    }

    /// How far from the stack a doughnut is that flies.
    float flown() const {
        // Whatever is off the column at x 160 counts as flying; the sign gives the side, negative
        // for left, and 0 means that nothing flies.
        for (const Sighting& doughnut : doughnuts_seen(player)) {
            if (doughnut.position.x != 160) return doughnut.position.x - 160;
        }
        return 0;
    }
};

TEST_F(DoughnutTest, EveryVisitDrawsThreeDifferentColoursOutOfFive) {
    std::set<std::string> ever;
    for (int visit = 0; visit < 12; ++visit) {
        std::set<float> places;
        for (const std::string colour : {"brown", "green", "orange", "pink", "violet"}) {
            const auto button = player.find("button_" + colour + ".png");
            // Two of the five colours are absent on each visit, so not finding a button is
            // expected here.
            if (!button) continue;
            ever.insert(colour);
            places.insert(button->position.x);
        }
        // The set drops equal places, so two buttons on top of each other would leave fewer than
        // three entries.
        EXPECT_THAT(places, ElementsAre(50, 160, 270));

        // Leaving for the menu and coming back makes the game draw its colours anew.
        for (const auto scene : {"menu", "minigame_doughnuts"}) {
            player.context.go_to(scene);
            ASSERT_TRUE(player.wait_for_scene(scene));
        }
    }
    // With even draws a given colour would be missing from all twelve visits with a chance of 0.4
    // to the power of 12, about 0.002 percent.
    EXPECT_EQ(ever.size(), 5U);
}

TEST_F(DoughnutTest, TheBottomOneFliesToTheSideOfItsButtonAndTheRestMoveDown) {
    player.wait(600ms);
    std::set<float> pressed;
    for (int move = 0; move < 20; ++move) {
        const auto before = doughnuts_seen(player);
        const Vec2 button = matching_button(player);
        pressed.insert(button.x);
        player.tap(button);
        player.wait(50ms);
        // The button at 50 sends the doughnut left, those at 160 and 270 send it right, so the
        // middle one counts as a right one. The sign is turned for the left side to compare both
        // with 150.
        EXPECT_GT(button.x < 100 ? -flown() : flown(), 150);

        player.wait(200ms);
        expect_a_tidy_stack();
        const auto after = doughnuts_seen(player);
        // Each doughnut now stands one place below its old one; the top one is new, so the
        // comparison starts at 1.
        for (std::size_t i = 1; i < after.size(); ++i) EXPECT_EQ(after[i].name, before[i - 1].name);
    }
    EXPECT_THAT(pressed, ElementsAre(50, 160, 270));
}

TEST_F(DoughnutTest, PressesWhileTheStackStillDropsInLeaveNoGap) {
    ASSERT_LT(doughnuts_seen(player).front().position.y, 0);
    play_up_to(player, doughnut_play(), 2);
    player.wait(1s);
    expect_a_tidy_stack();
}

TEST_F(DoughnutTest, WhileTheRefillFallsOnlyWrongPressesCount) {
    // Sends both phases of a touch straight to the engine, so that just 5 ms lie between two
    // presses. The button is passed as a function because it has to be looked up after the frame,
    // when the stack may have changed.
    const auto press_at_once = [this](Vec2 (*button)(const Player&)) {
        player.frame(5ms);
        const Vec2 pixel = player.engine.screen.to_pixels()(button(player));
        for (const TouchPhase phase : {TouchPhase::began, TouchPhase::ended}) {
            player.engine.on_finger({.phase = phase, .x = pixel.x, .y = pixel.y});
        }
        return points(player);
    };
    // The first match scores. 5 ms later a second match is ignored, while a wrong press after 5 ms
    // more costs the point, 1 to 0. Another 45 ms on, the refill has landed and a match scores
    // again.
    EXPECT_EQ(press_at_once(matching_button), 1);
    EXPECT_EQ(press_at_once(matching_button), 1);
    EXPECT_EQ(press_at_once(other_button), 0);
    player.frame(40ms);
    EXPECT_EQ(press_at_once(matching_button), 1);

    player.wait(1s);
    expect_a_tidy_stack();
}

TEST_F(DoughnutTest, WrongPressesWiggleTheBottomOneAndMoveNothingForGood) {
    player.wait(600ms);
    const Vec2 button = other_button(player);
    for (int press = 0; press < 20; ++press) player.tap(button);
    player.frame();
    // The height at rest is 95, so a larger one shows that the doughnut is in its wiggle.
    EXPECT_GT(doughnuts_seen(player).back().bounds.height(), 96);
    EXPECT_TRUE(player.is_playing("peanut_wrong_donut"));
    EXPECT_FALSE(player.is_playing("button_sound"));

    player.wait(250ms);
    expect_a_tidy_stack();
    // The same button is still a wrong one, so the presses left the order of the stack alone.
    EXPECT_EQ(other_button(player), button);
}

TEST_F(DoughnutTest, APressCountsWhereverAndHoweverItEnds) {
    player.down(matching_button(player));
    player.slide({160, 100});
    // Pressing and sliding off the button score nothing yet; the point comes when the touch ends,
    // be it by lifting elsewhere or by a cancel.
    EXPECT_EQ(points(player), 0);
    player.up();
    // Gives the refill time to land, since a match during its fall would be ignored.
    player.wait(120ms);
    player.down(matching_button(player));
    player.cancel();
    EXPECT_EQ(points(player), 2);
}

TEST_F(DoughnutTest, NoButtonAnswersOnceTheBarIsFullEvenWithoutTheCardOverIt) {
    play_up_to(player, doughnut_play(), 50);
    // With the card gone the press reaches the buttons, so it is the game itself that has to
    // refuse it. A wrong press that counted would leave 49.
    minigame(player).layer("popup").clear();
    doughnut_play().play_wrong(player);
    EXPECT_EQ(points(player), 50);
    expect_a_tidy_stack();
}

TEST_F(DoughnutTest, AFlightIsAsFastAtThirtyFramesASecondAsAtSixty) {
    const auto flown_in = [this](int frames) {
        player.wait(600ms);
        player.tap(matching_button(player));
        // Both runs cover the same four frame times, cut into four frames or into two of double
        // length.
        for (int frame = 0; frame < frames; ++frame) player.frame(4 * frame_time / frames);
        return std::abs(flown());
    };
    const float at_sixty = flown_in(4);
    EXPECT_GT(at_sixty, 200);
    EXPECT_NEAR(flown_in(2), at_sixty, 0.1f);
}

}  // namespace
}  // namespace dovrana
