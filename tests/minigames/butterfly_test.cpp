/*
 * Plays the butterfly game by taps and frames and judges it by where its pictures stand, which
 * sounds play and how many points there are. The tests cover falling and lifting, the frog's lick
 * and how a tap calls it off, the pollen of a flower, the scrolling speeds and the halt once the
 * bar is full. Heights are y coordinates that grow downward, so a smaller value is higher up. Many
 * waits are fitted to the five seconds between licks, so a change to that rhythm touches several
 * tests.
 */
#include "moves/butterfly_play.hpp"

namespace dovrana {
namespace {

constexpr float resting_y = 307.5f;

class ButterflyTest : public testing::Test {
protected:
    Player player{{.scene = "minigame_butterfly"}};

    // A missing picture makes value() throw, which fails the test instead of passing for some
    // place.
    Vec2 place_of(std::string_view name) const { return player.find(name).value().position; }
    float height() const { return place_of(butterfly_sheet).y; }
    float bottom() const { return player.context.visible_area.bottom; }
    // Measured from the lower edge of the visible area, so that it holds on screens of other
    // heights.
    bool frog_is_up() const { return place_of("frog_open.png").y < bottom() + 149; }
    bool knocked() const { return player.is_playing("pollen_frog_catch"); }
    void tap() { player.tap(content_center); }

    bool wait_for_frog(Duration limit) {
        return player.wait_until([this] { return frog_is_up(); }, limit);
    }

    /// How far to the left a place goes in half a second, times two.
    float speed_of(const std::function<Vec2()>& place, int frames_a_second) {
        const float from = place().x;
        // Half a second passes at either rate, as 15 frames at 30 or 30 frames at 60, so twice the
        // way is the speed in units a second. The rate has to be even.
        for (int n = 0; n < frames_a_second / 2; ++n) player.frame(Duration(1s) / frames_a_second);
        return 2 * (from - place().x);
    }
};

TEST_F(ButterflyTest, LeftAloneItRestsOnTheFloorAndIsKnockedUpEveryFiveSeconds) {
    // No frog for 4.7 s, then one within 400 ms. In the loop 3.5 s and 1.3 s pass before the next
    // is due, which again leaves 400 ms around the five-second mark.
    EXPECT_FALSE(wait_for_frog(4700ms));
    EXPECT_NEAR(height(), resting_y, 1);
    for (int lick = 0; lick < 2; ++lick) {
        ASSERT_TRUE(wait_for_frog(400ms));
        float highest = height();
        // Sampling after each frame catches the peak, which a look at the end would miss. The hook
        // refers to a local of this pass, so it is removed before that local goes away.
        player.after_frame = [&] { highest = std::min(highest, height()); };
        player.wait(3500ms);
        player.after_frame = {};
        EXPECT_NEAR(highest, resting_y - 153, 6);  // what 300 units a second are good for
        EXPECT_FALSE(frog_is_up());
        EXPECT_FALSE(wait_for_frog(1300ms));
    }
    EXPECT_EQ(points(player), 0);
    EXPECT_TRUE(player.sees("hand.png"));
}

TEST_F(ButterflyTest, ATapEndsTheHintAndLiftsExceptNearTheTop) {
    const float start = height();
    tap();
    // A larger y is lower: this first tap, near the top, ends the hint but gives no lift.
    EXPECT_GT(height(), start);
    EXPECT_FALSE(player.find("hand.png"));

    // Long enough to sink to the floor, yet short of the first lick, so the lift measured next
    // comes from the tap alone.
    player.wait(4s);
    tap();
    player.wait(300ms);
    EXPECT_NEAR(height(), resting_y - 17, 2);

    for (int taps = 0; taps < 200; ++taps) tap();
    EXPECT_NEAR(height(), player.context.visible_area.top + 67, 11);
}

TEST_F(ButterflyTest, ATapCallsTheLickOffEvenWhileTheTongueReturns) {
    // A lick takes a point, which shows only when there is one to lose.
    gather_pollen(player);
    ASSERT_TRUE(wait_for_frog(6s));
    player.wait(500ms);
    const int before = points(player);
    tap();
    EXPECT_FALSE(player.wait_until([this] { return knocked(); }, 4800ms));
    EXPECT_FALSE(frog_is_up());

    // The next lick is left to strike, and the tap comes right after the knock: the tongue on its
    // way back must then bring no loss.
    ASSERT_TRUE(player.wait_until([this] { return knocked(); }, 3s));
    tap();
    player.wait(400ms);
    EXPECT_FALSE(frog_is_up());
    EXPECT_EQ(points(player), before);
}

TEST_F(ButterflyTest, AFlowerGivesItsPollenOnceEvenWithTheParticlesCleared) {
    player.engine.particles.clean_up();
    gather_pollen(player);
    EXPECT_TRUE(player.is_playing("pollen_collect_dust"));

    // Through the blossom and out again, with every phase of the collision reported.
    while (blossoms(player).front().x > -10) {
        // Tapping when below the blossom and letting a frame pass otherwise holds the butterfly at
        // its height, so the two stay in touch until the blossom has left on the left side. That
        // long contact must still give a single point.
        height() > blossoms(player).front().y ? tap() : player.frame();
    }
    EXPECT_EQ(points(player), 1);
    EXPECT_GT(player.engine.particles.count(), 0U);
}

TEST_F(ButterflyTest, SpeedsRiseWithThePollenAndNotWithTheFrameRate) {
    const auto flower = [this] { return blossoms(player).back(); };
    const auto leaves = [this] { return place_of("front_leafs_1.png"); };
    for (const int rate : {30, 60}) {
        EXPECT_NEAR(speed_of(flower, rate), 65, 0.1);
        EXPECT_NEAR(speed_of(leaves, rate), 35, 0.1);
    }
    for (int step = 0; step < 9; ++step) minigame(player).addPoints();
    // Nine points raise the speed from 65 to 110, which is 5 for each point on average.
    for (const int rate : {30, 60}) EXPECT_NEAR(speed_of(flower, rate), 110, 0.1);
}

TEST_F(ButterflyTest, TheTenthFlowerStopsEverythingAndTakesItsBodyAlong) {
    play_up_to(player, butterfly_play(), 10);
    EXPECT_TRUE(blossoms(player).empty());
    EXPECT_EQ(player.engine.physics.body_count(), 2U);

    const Vec2 butterfly = place_of(butterfly_sheet);
    const Vec2 leaves = place_of("front_leafs_1.png");
    // Neither a tap nor six seconds, more than a full lick interval, may move anything now, so the
    // places are compared exactly.
    tap();
    EXPECT_FALSE(wait_for_frog(6s));
    EXPECT_EQ(place_of(butterfly_sheet), butterfly);
    EXPECT_EQ(place_of("front_leafs_1.png"), leaves);
}

TEST_F(ButterflyTest, ALickUnderWayTakesItsStepBehindTheCard) {
    ASSERT_TRUE(wait_for_frog(6s));
    // The points are added directly while the frog is up, so the bar fills in the middle of a
    // lick. The lick still takes its point, 10 to 9, but the butterfly hangs where it was and the
    // card comes all the same.
    for (int step = 0; step < 10; ++step) minigame(player).addPoints();
    const float hanging = height();
    player.wait(3s);
    EXPECT_EQ(points(player), 9);
    EXPECT_EQ(height(), hanging);
    EXPECT_TRUE(player.sees("alergic_to.png"));
}

TEST(ButterflyReach, TheBarCanBeFilledOnEveryShapeOfScreen) {
    for (const ScreenSize screen : {ScreenSize{640, 960}, {1536, 2048}, {1080, 2400}}) {
        // The fixed seed makes a run repeatable, so a failure depends on the shape of the screen
        // and not on luck.
        Player player({.scene = "minigame_butterfly", .host = {.seed = 7, .screen = screen}});
        EXPECT_NO_THROW(play_up_to(player, butterfly_play(), 10));
    }
}

}  // namespace
}  // namespace dovrana
