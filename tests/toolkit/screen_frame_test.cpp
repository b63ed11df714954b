/*
 * Checks how the 320 × 480 content area is fitted to screens of other shapes, and what depends on
 * that: bars, layout helpers, density suffix, reference points and text position. Options are set
 * first and start() then builds a game from them, so a test that tries several screens starts anew
 * for each. Some results are read from the context and the stage, others from captured pixels.
 */
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "support/bare_game.hpp"
#include "support/skips.hpp"

namespace dovrana {
namespace {

using namespace testing;

using ScreenFrame = BareGameTest;

TEST_F(ScreenFrame, CapsTheVisibleAreaAndCoversTheRestWithBars) {
    SKIP_UNLESS_DRAWING();
    const struct {
        ScreenSize screen;
        Vec2 origin;
        std::size_t bars;
        // Worked for 270 × 585: 320 units span 270 pixels, so the height is 693.3 units. It is
        // capped at 570, from -45 to 525, which makes 481 pixels with 52 above. At 270 × 480 the
        // height of 568.9 units is under the cap, so the origin is -(568.9 - 480) / 2 = -44.444
        // and no bar is needed.
        PixelRect shown;  // what a window of another shape fits
    } shapes[] = {
        {{320, 480}, {0, 0}, 0, {0, 0, 320, 480}},         // 2:3
        {{375, 500}, {-20, 0}, 0, {0, 0, 375, 500}},       // 3:4
        {{270, 480}, {0, -44.444f}, 0, {0, 0, 270, 480}},  // 9:16
        {{270, 585}, {0, -45}, 2, {0, 52, 270, 481}},      // 9:19.5
        {{400, 400}, {-20, 0}, 2, {50, 0, 300, 400}},
    };
    for (const auto& [screen, origin, bars, shown] : shapes) {
        SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height));
        options.host.screen = screen;
        const Context& context = start();
        const Rect visible = context.visible_area;
        EXPECT_NEAR(visible.left, origin.x, 0.01);
        EXPECT_NEAR(visible.top, origin.y, 0.01);
        EXPECT_NEAR(visible.right, 320 - origin.x, 0.01);
        EXPECT_NEAR(visible.bottom, 480 - origin.y, 0.01);
        // calcY follows the top edge of the visible area and calcYBottom the bottom one, so they
        // shift in opposite directions. With the origin at -45, 35 becomes -10 and 280 becomes
        // 325.
        EXPECT_NEAR(context.utils.calcY(35), 35 + origin.y, 0.01);
        EXPECT_NEAR(context.utils.calcYBottom(280), 280 - origin.y, 0.01);
        EXPECT_THAT(game->engine.stage.look(), SizeIs(bars));
        EXPECT_EQ(game->engine.paint().shown, shown);

        game->engine.scenes.define("red", [](Group& parent) -> Scene& {
            Scene& scene = parent.add<Scene>();
            // Far larger than the screen, so black outside the visible area can only come from
            // bars drawn over the scene.
            scene.new_rect({2000, 2000}, colors::red, content_center);
            return scene;
        });
        game->engine.scenes.go_to("red");
        game->frame();
        const Snapshot shot{game->engine.capture(), game->engine.screen};
        // Sampling two units inside the edge keeps pixel rounding out of the result; the loop
        // below goes two units outside for the same reason.
        for (const Vec2 corner : visible.grown(-2).corners()) {
            EXPECT_THAT(shot.at(corner), is_about(255, 0, 0));
        }
        // Without bars the visible area fills the screen, and there is nothing outside it to
        // sample.
        if (bars == 0) continue;
        for (const Rect& outside : {visible.grown(2), game->engine.screen.area()}) {
            for (const Vec2 corner : outside.corners()) {
                EXPECT_THAT(shot.at(corner), is_about(0, 0, 0));
            }
        }
    }
}

TEST_F(ScreenFrame, KeepsRoomForABannerOnlyInABuildWithAds) {
    options.host.screen = {320, 480};
    // With an empty offset the room depends on the build: 35 + 50 = 85 where ads are shown, and 35
    // on Amazon, which has none.
    options.adjust = [](Settings& settings) { settings.ads_offset.reset(); };
    EXPECT_EQ(start().utils.calcY(35), 85);
    options.target = Target::amazon;
    EXPECT_EQ(start().utils.calcY(35), 35);
}

TEST_F(ScreenFrame, TellsTheDensity) {
    // The scale is the smaller of width / 320 and height / 480: 559 / 320 = 1.746875, and 1000 /
    // 480 = 2.083 for the square. The "-hd" images start between 1.746875 and 1.75, and their
    // sizes are halved to match.
    const std::pair<ScreenSize, Density> cases[] = {
        {{480, 720}, {"", 1, 1.5}},
        {{559, 840}, {"", 1, 1.746875}},
        {{560, 840}, {"-hd", 0.5f, 1.75}},
        {{1000, 1000}, {"-hd", 0.5f, 2.0833333333}},
    };
    for (const auto& [screen, density] : cases) {
        options.host.screen = screen;
        EXPECT_THAT(start().density,
                    FieldsAre(density.suffix, density.sizeMultiply, DoubleEq(density.scale)));
    }
}

TEST_F(ScreenFrame, AReferencePointMovesThePictureAndNotThePosition) {
    start();
    Node& box = game->engine.stage.root.new_rect({20, 40}, colors::red, {100, 100});
    // The box stays at (100, 100) and is drawn so that the chosen point lies there: top right puts
    // its left edge at 100 - 20 = 80. The next call replaces the point instead of adding to it.
    set_reference_point(box, ReferencePoint::top_right);
    EXPECT_EQ(box.bounds(), (Rect{80, 100, 100, 140}));
    set_reference_point(box, ReferencePoint::bottom_center);
    EXPECT_EQ(box.bounds(), (Rect{90, 60, 110, 100}));
}

TEST_F(ScreenFrame, SetsTextsLowerOnIosDevicesOnly) {
    const auto y_of_a_text = [this] {
        start();
        return game->engine.stage.root.new_text("A", {system_font_bold, 12}, {0, 100}).y;
    };
    EXPECT_EQ(y_of_a_text(), 100);
    options.target = Target::itunes;
    EXPECT_EQ(y_of_a_text(), 101.5f);
    // The target is still itunes here, so only the simulator can account for the missing shift.
    use_simulator();
    EXPECT_EQ(y_of_a_text(), 100);
}

}  // namespace
}  // namespace dovrana
