/*
 * Opens the puzzles of four rooms by touching the tool that leads to each, and checks how they
 * close, go wrong and are solved. A PuzzleCase ties a scene and tool to a solver; Puzzler is a
 * player who has already lifted and released that tool, so a test goes on with await_puzzle()
 * before it touches anything inside. One suite runs over all four cases, and the tests after it
 * cover what is particular to one puzzle. A solved puzzle is confirmed by expect_solved(), which
 * tries to open it again.
 */
#include "moves/solvers.hpp"
#include "moves/treatments.hpp"
#include "rooms/bee/bees.hpp"
#include "rooms/peanut/slider.hpp"
#include "rooms/seafood/maze.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

#include <set>

namespace dovrana {
namespace {

struct PuzzleCase {
    // Also the suffix of the test's name, so GoogleTest needs it unique and made of letters,
    // digits and underscores.
    std::string name;
    std::string scene;
    std::string tool;
    void (*solve)(Player&);
    // Zero for the spray, whose step comes from using it on the patient and not from mixing it.
    int steps;  // that it is worth
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PuzzleCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PuzzleCase& puzzle, std::ostream* out) {
    *out << puzzle.name;
}

PuzzleCase bees() {
    return {"bees", "doctors_office_bee", "net", solve_bees, 1};
}

PuzzleCase lotion() {
    return {"lotion", "doctors_office_peanuts", "lotion", solve_colors, 1};
}

PuzzleCase spray() {
    return {"spray", "doctors_office_pollen", "spray", solve_spray, 0};
}

PuzzleCase maze() {
    return {"maze", "doctors_office_seafood", "pills", solve_maze, 1};
}

/// A room whose puzzle is opening.
class Puzzler : public Player {
public:
    // The base is initialised before the member, so which.scene is still intact when Player reads
    // it; only then is the case moved into puzzle.
    explicit Puzzler(PuzzleCase which, std::uint64_t seed = 1, bool banners = false)
        : Player({.scene = which.scene,
                  .adjust = [banners](Settings& build) { build.banners_disabled = !banners; },
                  .host = {.seed = seed}}),
          puzzle(std::move(which)) {
        open();
    }

    // take() leaves the finger down, and it is the release that opens the puzzle. It returns while
    // the puzzle is still on its way in.
    void open() {
        take(*this, puzzle.tool);
        up();
    }

    double steps() { return steps_done(*this); }

    /// A solved puzzle is one that its tool no longer opens.
    void expect_solved() {
        // The steps are read before the tool is touched again, so that they belong to the solving
        // alone.
        EXPECT_DOUBLE_EQ(steps(), puzzle.steps);
        open();
        EXPECT_FALSE(is_puzzle_open(*this));
        EXPECT_FALSE(room_of(*this).patient().popup_active);
    }

    /// The first number from 1 that the recipe does not hold.
    static int stranger_to(const std::vector<int>& recipe) {
        // For {1, 2, 4} this gives 3, for {2, 3} it gives 1.
        int number = 1;
        while (std::find(recipe.begin(), recipe.end(), number) != recipe.end()) ++number;
        return number;
    }

    const PuzzleCase puzzle;
};

using PuzzleTest = testing::TestWithParam<PuzzleCase>;

TEST_P(PuzzleTest, ClosesUnsolvedByButtonOrKeyOpensAgainAndIsSolved) {
    // A puzzle stands elsewhere when it must leave room for a banner.
    for (const bool banners : {false, true}) {
        Puzzler player(GetParam(), 1, banners);
        for (const bool by_key : {false, true}) {
            // The key must be ignored while the puzzle is still coming in; if it closed it, the
            // await below would fail.
            player.back();  // too early
            await_puzzle(player);
            by_key ? player.back() : player.tap_on("button_x_exit.png");
            player.wait(1200ms);
            EXPECT_FALSE(is_puzzle_open(player));
            EXPECT_FALSE(room_of(player).patient().popup_active);
            EXPECT_TRUE(room_of(player).is_open());
            EXPECT_EQ(player.steps(), 0);
            // Leaves a puzzle opening for the next pass, and after the last pass for the solver.
            player.open();
            EXPECT_TRUE(is_puzzle_open(player));
        }
        GetParam().solve(player);
        player.expect_solved();
    }
}

INSTANTIATE_TEST_SUITE_P(All, PuzzleTest, testing::Values(bees(), lotion(), spray(), maze()),
                         [](const auto& info) { return info.param.name; });

TEST(LastPuzzle, BackKeyBetweenItsSolvingAndItsStepDoesNotCostTheStar) {
    for (const PuzzleCase& puzzle : {bees(), maze()}) {
        Player player(dovrana::visit(puzzle.scene));  // not std::visit, which a string also finds
        const Room& room = room_of(player);
        // The other tools go first, so that this puzzle brings the last step and with it the star.
        for (const TreatmentStep& step : treatment_of(puzzle.scene).steps) {
            if (step.tool != puzzle.tool) step.play(player);
        }
        bool pressed = false;
        player.after_frame = [&] {
            // The moment wanted is when the popup is no longer active but the puzzle has not yet
            // gone.
            if (!room.has_puzzle() || room.patient().popup_active) return;
            // The flag is set before the key is pressed, so the key is pressed once however many
            // frames the moment lasts.
            if (!std::exchange(pressed, true)) player.back();
        };
        play_step(player, puzzle.tool);
        // The hook refers to locals of this pass, so it is taken off before they go.
        player.after_frame = {};
        EXPECT_TRUE(pressed);
        EXPECT_TRUE(player.wait_until([&] { return player.sees("good_job.png"); }, 3s))
            << puzzle.name;
    }
}

TEST(BeePuzzle, NetLeftBeyondTheCardComesBackWithinReach) {
    Puzzler player(bees());
    await_puzzle(player);
    player.down(content_center);
    player.move({center_x, 530});
    player.up();
    player.wait(300ms);
    // The net is looked up where it now is, which has to be somewhere a finger can reach.
    player.down(player.middle_of("net_front.png"));
    player.move(content_center);
    EXPECT_LT(distance(player.middle_of("net_front.png"), content_center), 1);
}

TEST(BeePuzzle, SpiderTakesThePlaceOfTheLastCatchAndCostsAStep) {
    Puzzler player(bees());
    await_puzzle(player);
    for (const auto sheet : {bee_sheet, bee_sheet, spider_sheet, spider_sheet, spider_sheet}) {
        catch_one(player, sheet);
    }
    // Two bees and three spiders were caught, yet the net shows one of each: a spider replaces the
    // last catch, be it a bee or another spider.
    EXPECT_EQ(player.find_all(bee_sheet).size(), 3) << "the room's, a free one, one in the net";
    EXPECT_EQ(player.find_all(spider_sheet).size(), 2);

    // Seven more bees leave the puzzle open and the eighth solves it. Seven do not solve a fresh
    // one either, so three spiders after two bees have not pushed the count below zero.
    for (int bee = 1; bee <= 7; ++bee) catch_one(player, bee_sheet);
    player.wait(200ms);
    EXPECT_TRUE(room_of(player).patient().popup_active);
    catch_one(player, bee_sheet);
    player.wait(1200ms);
    player.expect_solved();
    EXPECT_FALSE(player.is_playing("bee_fly"));
}

TEST(BeePuzzle, BeesThatFlyIntoTheNetWhileItClosesDoNotCount) {
    Puzzler player(bees());
    await_puzzle(player);
    // Seven is one short of solving it, so a single bee counted during the closing would show up
    // as a step.
    for (int bee = 1; bee <= 7; ++bee) catch_one(player, bee_sheet);
    player.back();
    ASSERT_TRUE(player.wait_until([&] { return !room_of(player).patient().popup_active; }));
    // The net takes no touches by now, so the bee is brought to it.
    const Vec2 mouth = player.middle_of("net_front.png") + Vec2{-10, -30};
    for (Bee* bee : find_nodes<Bee>(player.engine.stage.root)) {
        // Stopped first, so that a flight under way does not carry the bee off from the mouth of
        // the net.
        bee->stop_fly();
        bee->move_to(mouth);
    }
    player.wait(2s);
    EXPECT_EQ(player.steps(), 0);
    EXPECT_TRUE(player.is_playing("bee_fly"));
}

TEST(BeePuzzle, WhatLiesBeyondTheCardStaysCutAwayUntilTheCardHasFaded) {
    SKIP_UNLESS_DRAWING();
    Puzzler player(bees());
    await_puzzle(player);
    player.back();
    ASSERT_TRUE(player.wait_until([&] { return !room_of(player).patient().popup_active; }));
    player.wait(300ms);  // half-way through the fade
    ASSERT_TRUE(is_puzzle_open(player));

    // The spider's thread always reaches above the card, and a new bee may start below it.
    const auto shot = [&] { return Snapshot{player.engine.capture(), player.engine.screen}; };
    const Snapshot with_creatures = shot();
    for (Spider* spider : find_nodes<Spider>(player.engine.stage.root)) spider->visible = false;
    for (Bee* bee : find_nodes<Bee>(player.engine.stage.root)) {
        // The room's own bees may be seen beyond the card, so they stay in both shots and cancel
        // out.
        if (dynamic_cast<RoomBee*>(bee) == nullptr) bee->visible = false;
    }
    const Snapshot without = shot();

    // Two units of margin keep the card's edge out of the comparison.
    const Rect card = Rect::around(content_center, {323, 425}).grown(2);
    const Rect& screen = player.context.visible_area;
    int shown_beyond = 0;
    for (float y = screen.top; y < screen.bottom; ++y) {
        for (float x = screen.left; x < screen.right; ++x) {
            if (card.contains({x, y})) continue;
            const Pixel a = with_creatures.at({x, y});
            const Pixel b = without.at({x, y});
            // Drawing in other batches may round a shade differently.
            shown_beyond +=
                std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}) > 8;
        }
    }
    EXPECT_EQ(shown_beyond, 0);
}

TEST(ColorPuzzle, EachOfTheElevenRecipesIsSolvedBackwardsToo) {
    Puzzler player(lotion());
    std::set<std::vector<int>> solved;
    for (int opening = 0; opening < 200 && solved.size() < 11; ++opening) {
        await_puzzle(player);
        std::vector<int> recipe = numbers_shown(player, "color_drop_big_", ".png");
        // The set keeps the recipe in the order shown, since the copy goes in before the reversal.
        // A recipe met before is skipped.
        if (solved.insert(recipe).second) {
            std::reverse(recipe.begin(), recipe.end());
            for (const int color : recipe) drop_color(player, color);
            player.wait(1200ms);
            player.expect_solved();
        }
        // A solved puzzle does not open again in the same visit, so the scene is entered anew for
        // another recipe.
        player.context.go_to(player.puzzle.scene);
        ASSERT_TRUE(player.wait_for_scene(player.puzzle.scene));
        player.open();
    }
    // Fails if 200 openings ran out before all eleven had turned up.
    EXPECT_EQ(solved.size(), 11);
}

TEST(ColorPuzzle, WrongOrRepeatedColourLocksTheBottlesUntilUndo) {
    Puzzler player(lotion());
    await_puzzle(player);
    const auto recipe = numbers_shown(player, "color_drop_big_", ".png");
    // The second case drops recipe[0] twice: a right colour becomes wrong by repetition.
    for (const int wrong : {Puzzler::stranger_to(recipe), recipe[0]}) {
        EXPECT_FALSE(player.sees("button_back.png"));
        drop_color(player, recipe[0]);
        drop_color(player, wrong);
        EXPECT_TRUE(player.is_playing("lotion_wrong_mix"));
        // Even the full recipe has no effect while the bottles are locked.
        for (const int color : recipe) drop_color(player, color);
        EXPECT_EQ(player.steps(), 0);
        player.tap_on("button_back.png");
        // Gives the undo time to finish; the next pass expects its button to be gone.
        player.wait(600ms);
    }
    solve_colors(player);
    player.expect_solved();
}

TEST(ColorPuzzle, CarouselStopsAtItsEndsAndSettlesAfterACancelledTouch) {
    Puzzler player(lotion());
    await_puzzle(player);
    const auto place_of = [&](int bottle) {
        return player.find(numbered("bottle_color", bottle) + ".png").value().position.x;
    };
    int bottle = 0;
    // The third bottle starts in the middle. Gaps narrow outwards: 60 beside it, then 49.4, then
    // 27.2.
    for (const float x : {50.6f, 100.0f, 160.0f, 220.0f, 269.4f, 296.6f}) {
        EXPECT_NEAR(place_of(++bottle), x, 0.1);
    }

    player.down(content_center);
    player.slide({600, center_y});
    // However far the finger drags, the first bottle goes no further than the centre.
    EXPECT_EQ(place_of(1), center_x);
    player.slide({112, center_y});
    player.cancel();
    EXPECT_EQ(player.engine.stage.focus(), nullptr);
    // The cancelled touch ends like a release: a bottle comes to rest exactly in the centre.
    EXPECT_EQ(place_of(4), center_x);
}

TEST(ColorPuzzle, ClosesThoughItsCarouselIsGone) {
    Puzzler player(lotion());
    await_puzzle(player);
    // Closing must not rely on the sliders, which are destroyed here while the puzzle is still
    // open.
    for (Slider* slider : find_nodes<Slider>(player.engine.stage.root)) slider->destroy();
    player.tap_on("button_x_exit.png");
    player.wait(1200ms);
    EXPECT_FALSE(is_puzzle_open(player));
}

TEST(SprayPuzzle, RepeatedTubeIsWrongAndAQuickUndoStillLetsItClose) {
    Puzzler player(spray());
    await_puzzle(player);
    const auto recipe = numbers_shown(player, "", "_no_shadow.png");
    pour_tube(player, recipe[0]);
    pour_tube(player, recipe[0]);
    EXPECT_TRUE(player.is_playing("lotion_wrong_mix"));
    player.wait(100ms);
    player.tap_on("button_back.png");  // while the band is still growing
    player.tap_on("button_x_exit.png");
    player.wait(1200ms);
    EXPECT_FALSE(is_puzzle_open(player));
}

TEST(SprayPuzzle, StaysOpenDuringAPourAndIsSolvedAfterAWrongTubeIsUndone) {
    Puzzler player(spray());
    await_puzzle(player);
    const int wrong = Puzzler::stranger_to(numbers_shown(player, "", "_no_shadow.png"));
    player.tap_on(numbered("eprovet", wrong) + "_01.png");
    // Pressed during the pour, the key must do nothing; the undo and the solving below need the
    // puzzle open.
    player.back();
    player.wait(2500ms);
    player.tap_on("button_back.png");
    solve_spray(player);
    player.expect_solved();
}

TEST(SprayPuzzle, BackKeyWhileATubeIsHeldDoesNotLockItOpen) {
    Puzzler player(spray());
    await_puzzle(player);
    player.down(player.middle_of("eprovet_01_01.png"));
    player.back();
    player.up();
    // Long enough for a pour, should the release have started one, so that the second press meets
    // no lock.
    player.wait(2500ms);
    player.back();
    player.wait(1200ms);
    EXPECT_FALSE(is_puzzle_open(player));
}

TEST(MazePuzzle, EachOfTheFiveMazesIsSolvedAfterAWallHasSentThePillBack) {
    std::set<std::pair<std::size_t, float>> solved;  // told apart by their length and a bend
    for (std::uint64_t seed = 1; seed < 50 && solved.size() < 5; ++seed) {
        Puzzler player(maze(), seed);
        await_puzzle(player);
        player.wait(1s);
        const auto route = maze_route(player);
        // A maze already solved under another seed is skipped.
        if (!solved.emplace(route.size(), route.at(3).x).second) continue;

        const Vec2 start = route.front() + Vec2{0, 5};
        player.down(start);
        // Sideways from the start leads into a wall, which takes the pill away until it reappears
        // at the start.
        player.slide(start + Vec2{20, 0});
        EXPECT_TRUE(player.is_playing("colon_fail"));
        EXPECT_FALSE(player.sees("pill.png"));
        player.up();
        player.wait(600ms);
        EXPECT_EQ(player.middle_of("pill.png"), start);
        solve_maze(player);
        player.expect_solved();
    }
    EXPECT_EQ(solved.size(), 5);
}

TEST(MazePuzzle, BordersBetweenTilesAreNoWall) {
    for (int number = 1; number <= maze_count; ++number) {
        const auto tiles = maze_tiles(number);
        // The last tile's centre lies at 183, eight tiles of 46 below -185.
        EXPECT_EQ(tiles.back().center.y, -185 + 8 * 46);
        for (std::size_t i = 1; i < tiles.size(); ++i) {
            const Vec2 way = tiles[i].center - tiles[i - 1].center;
            for (int step = 0; step < 46; ++step) {
                // A way of {46, 0} advances by {1, 0}, and step 23 is the border itself. Step 46
                // is the next centre, left to the next pair.
                const Vec2 point =
                    tiles[i - 1].center + Vec2{way.x / 46, way.y / 46} * static_cast<float>(step);
                // Exactly one of the two tiles must hold the point: neither would be a wall in the
                // passage, both an overlap.
                EXPECT_NE(tiles[i - 1].contains(point), tiles[i].contains(point));
            }
        }
    }
}

}  // namespace
}  // namespace dovrana
