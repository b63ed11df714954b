/*
 * Plays the slingshot game, in which a pull on the pouch sends a ball at jars and hives that move
 * along shelves. The tests check how a pull becomes a flight, what a hit does to a jar or a hive,
 * that the shelves stay filled and evenly fast, and what stops when the bar is full. Targets keep
 * moving, so a test either follows one from its last known place or compares sorted lists of all
 * of them.
 */
#include "moves/slingshot_play.hpp"

namespace dovrana {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

HarnessOptions orchard(ScreenSize screen = {}) {
    HarnessOptions options{.scene = "minigame_bee"};
    options.host.screen = screen;
    return options;
}

/// The jars and the hives that are shown, shelf by shelf and from the left.
std::vector<Vec2> targets(const Player& player) {
    std::vector<Vec2> places;
    for (const Sighting& jar : player.find_all(jar_sheet)) places.push_back(jar.position);
    for (const Sighting& hive : player.find_all(hive_sheet)) {
        // A hive's picture stands 5 lower than a jar's on the same shelf. Taking that off gives
        // both the same y, 115 becoming 110, so that the sort below keeps a shelf together.
        places.push_back(hive.position - Vec2{0, 5});
    }
    std::sort(places.begin(), places.end(),
              [](Vec2 a, Vec2 b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    return places;
}

class SlingshotTest : public testing::Test {
protected:
    Player player{orchard()};
    // Needs a running player, so it has to stay declared after it.
    const Vec2 pivot = slingshot_pivot(player);

    Vec2 ball() const { return player.find("ball.png")->position; }

    /// Where the target of that sheet is now that was at `place` a moment ago.
    std::optional<Vec2> follow(std::string_view sheet, Vec2 place) const {
        for (const Sighting& target : player.find_all(sheet)) {
            // The shelves move at up to about 75 units a second, so 45 allows for some 0.6 s since
            // the target was last seen.
            if (distance(target.position, place) < 45) return target.position;
        }
        return std::nullopt;
    }

    bool hears_one_of(const std::string& name) const {
        const std::string_view takes = "12345";
        // The sound comes in five takes, numbered _01 to _05, and which one plays is left open.
        return std::any_of(takes.begin(), takes.end(),
                           [&](char take) { return player.is_playing(name + "_0" + take); });
    }
};

TEST_F(SlingshotTest, BallFliesFourTimesTheLimitedPullTheOppositeWay) {
    // The flight is the reversed pull times four, with the pull's length held between 20 and 90.
    // So {0, 5} counts as 20 and gives 80, and {0, 105} counts as 90 and gives 360. {-30, 40} is
    // 50 long, which makes 200 at 127 + 180 = 307 degrees. A pull that points upward shoots level:
    // {0, -30} flies 120 to the right and {30, -40} flies 200 to the left.
    const struct {
        const char* what;
        std::optional<Vec2> drag;
        Vec2 flight;
    } shots[] = {
        {"a tap", std::nullopt, {0, -80}},
        {"a move that goes nowhere", Vec2{}, {0, -80}},
        {"too short", Vec2{0, 5}, {0, -80}},
        {"too long", Vec2{0, 105}, {0, -360}},
        {"aslant", Vec2{30, 30}, {-120, -120}},
        {"aslant, rounded up to 127 degrees", Vec2{-30, 40}, direction(307) * 200},
        {"straight up", Vec2{0, -30}, {120, 0}},
        {"up and to the right", Vec2{30, -40}, {-200, 0}},
    };
    // The pull is the finger's way, wherever it took hold.
    const Vec2 grip = pivot + Vec2{15, -20};
    for (const auto& [what, drag, flight] : shots) {
        player.down(grip);
        if (drag) player.move(grip + *drag);
        EXPECT_TRUE(player.sees("line.png"));
        player.up();
        EXPECT_TRUE(player.is_playing("bee_shoot"));
        player.wait(300ms);
        // The ball is hidden by now but keeps the place where its flight ended, so it can still be
        // measured.
        EXPECT_LT(distance(ball(), pivot + flight), 0.1f) << what;
        EXPECT_LT(distance(player.middle_of("middle.png"), pivot), 0.1f) << what;
        EXPECT_FALSE(player.sees("ball.png") || player.sees("line.png")) << what;
    }
}

TEST_F(SlingshotTest, ATouchThatBeginsDuringAFlightIsIgnoredToItsEnd) {
    player.tap(pivot);
    player.down(pivot);
    player.wait(400ms);
    // The finger went down in flight and moves after landing. If that touch counted, the ball
    // would end at {-40, -160} from the pivot instead of where the first shot left it.
    player.move(pivot + Vec2{10, 40});
    player.up();
    player.wait(300ms);
    EXPECT_LT(distance(ball(), pivot + Vec2{0, -80}), 0.1f);
}

TEST_F(SlingshotTest, ABurstingJarScoresAgainAndAHiddenOneDoesNot) {
    const Vec2 first = hit_target(player, jar_sheet);
    EXPECT_TRUE(hears_one_of("glass_break"));
    player.wait(100ms);
    // The shelf has carried the bursting jar on for 100 ms, so the second shot needs its new
    // place. value() throws if the jar has gone already.
    const Vec2 second = follow(jar_sheet, first).value();
    shoot_at(player, second);
    EXPECT_EQ(points(player), 2);

    Vec2 last_seen = second;
    ASSERT_TRUE(player.wait_until(
        [&] {
            const auto jar = follow(jar_sheet, last_seen);
            // Keeps the last place in which the jar was seen, for the shot that follows once it is
            // hidden.
            last_seen = jar.value_or(last_seen);
            return !jar;
        },
        700ms));
    shoot_at(player, last_seen);
    EXPECT_EQ(points(player), 2);
}

TEST_F(SlingshotTest, AHiveLetsItsBeeOutAndHidesWithIt) {
    constexpr auto bee = "bee_UntitledSheet.png";
    EXPECT_FALSE(player.find(bee));
    const Vec2 hit = hit_target(player, hive_sheet);
    EXPECT_TRUE(hears_one_of("behive_shoot") && player.is_playing("bee_touch"));
    EXPECT_EQ(points(player), 0);
    player.wait(400ms);
    // The bee rises to about 50 above the hit by 400 ms and is gone by 650 ms.
    EXPECT_NEAR(player.middle_of(bee).y, hit.y - 50, 5);
    player.wait(250ms);
    EXPECT_FALSE(player.find(bee));
}

TEST_F(SlingshotTest, ShelvesStayStockedAndSpacedThroughLongFrames) {
    const std::size_t count = targets(player).size();
    EXPECT_THAT(count, AllOf(Ge(6U), Le(9U)));
    for (int frame = 0; frame < 300; ++frame) player.frame(10s);

    const auto places = targets(player);
    ASSERT_EQ(places.size(), count);
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_THAT(places[i].x, AllOf(Ge(-50), Le(500)));
        EXPECT_THAT(places[i].y, testing::AnyOf(110, 190, 270));
        // Neighbours in the sorted list are either on one shelf, where they must keep more than 60
        // apart, or on different shelves, which are at least 80 apart.
        if (i > 0) {
            EXPECT_GT(distance(places[i - 1], places[i]), 60);
        }
    }
}

TEST_F(SlingshotTest, AFullBarStopsTheShelvesAndThePouchButNotTheAmbience) {
    play_up_to(player, slingshot_play(), 10);
    player.wait(1s);
    const auto stopped = targets(player);
    // The pouch no longer takes hold, so no line appears; the finger stays down through the ten
    // seconds that follow.
    player.down(pivot);
    EXPECT_FALSE(player.find("line.png"));
    player.wait(10s);
    EXPECT_EQ(targets(player), stopped);
    EXPECT_TRUE(player.is_playing("pollen_amb"));
}

TEST(Slingshot, ShelvesMoveAsFastAt30FramesASecondAsAt60) {
    const auto ways_in_half_a_second = [](int frames) {
        Player player(orchard());
        const auto before = targets(player);
        // Half a second in total, whichever number of frames it is cut into.
        for (int frame = 0; frame < frames; ++frame) player.frame(Duration(500ms) / frames);
        const auto after = targets(player);
        std::vector<float> ways;
        ways.reserve(before.size());
        for (std::size_t i = 0; i < before.size(); ++i)
            ways.push_back(distance(before[i], after[i]));
        return ways;
    };
    const auto at_30 = ways_in_half_a_second(15);
    EXPECT_THAT(at_30, testing::Each(AllOf(Ge(31.4f), Le(37.6f))));
    // Ways are compared target by target, so both players have to start with the same shelves in
    // the same order.
    EXPECT_THAT(ways_in_half_a_second(30), testing::Pointwise(testing::FloatNear(0.01f), at_30));
}

TEST(Slingshot, CanBeWonOnATablet) {
    Player player(orchard({1536, 2048}));
    play_up_to(player, slingshot_play(), 10);
    // The game stops running once its bar is full, which shows that it was won on this shape of
    // screen.
    EXPECT_FALSE(minigame(player).is_running());
}

}  // namespace
}  // namespace dovrana
