/*
 * Draws small scenes and reads pixels back to check masks, clipping, blending, tiling, filters,
 * shapes and text. Nodes go into a group at the middle of the screen, and probe measures from the
 * same point, so a node's position and a probe's offset share one set of coordinates. Expected
 * colours follow from arithmetic on the 0 to 255 scale. Two checks look at the painted vertices
 * instead, where the question is whether anything is drawn.
 */
#include "engine/filter.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine/text.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

#include <cmath>

namespace dovrana {
namespace {

using namespace testing;

const auto is_black = is_about(0, 0, 0);
const auto is_white = is_about(255, 255, 255);
const auto is_red = is_about(255, 0, 0);
const auto is_blue = is_about(0, 0, 255);

struct DrawingTest : EngineTest {
    static constexpr Vec2 middle{160, 240};

    DrawingTest() { write_halves("halves.png", colors::red, colors::blue); }

    /// 100 units square.
    void write_halves(const std::string& path, Color left, Color right) const {
        // The bitmap starts in the right colour, then the first 50 pixels of each row are
        // overwritten. Colours are stored multiplied by their opacity.
        Bitmap bitmap(100, 100, right.premultiplied());
        for (int y = 0; y < 100; ++y) std::fill_n(&bitmap.at(0, y), 50, left.premultiplied());
        write_image(path, bitmap);
    }

    /// The pixels at these offsets from the middle.
    std::vector<Pixel> probe(std::vector<Vec2> offsets) {
        // One snapshot serves all the offsets, so the pixels come from the same picture.
        const Snapshot shown = snapshot();
        std::vector<Pixel> pixels;
        pixels.reserve(offsets.size());
        for (const Vec2 offset : offsets) pixels.push_back(shown.at(middle + offset));
        return pixels;
    }

    /// The box, in content units, around all that is not black.
    Rect inked_area() {
        const Bitmap shown = engine.capture();
        std::vector<Vec2> points;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                // The red channel alone decides, so white ink counts and pure blue would not.
                if (shown.at(x, y).r < 128) continue;
                // Adding a half takes the centre of the pixel.
                points.push_back(engine.screen.to_content({x + 0.5f, y + 0.5f}));
            }
        }
        // With nothing drawn there are no points to put a box around.
        return points.empty() ? Rect{} : box_around(points);
    }

    Group& group = root.new_group(middle);
};

TEST_F(DrawingTest, AMasksGreyIsItsOpacityAndNestedMasksMultiply) {
    SKIP_UNLESS_DRAWING();
    write_halves("mask.png", colors::white, {0.5f, 0.5f, 0.5f});
    Group& outer = group.new_group();
    Node& sheet = outer.new_rect({200, 200}, colors::white);
    sheet.set_mask("mask.png");
    group.new_rect({10, 10}, colors::red, {0, 80});
    const auto is_half = is_about(128, 128, 128);
    // The mask is 100 wide on a sheet of 200, so at -60 nothing shows. The red square is a sibling
    // of the masked group and keeps its colour.
    EXPECT_THAT(probe({{-25, 0}, {25, 0}, {-60, 0}, {0, 80}}),
                ElementsAre(is_white, is_half, is_black, is_red));

    outer.set_mask("mask.png", {0, 30});
    // Turning the sheet turns its mask, so the white half is now on top, while the outer mask
    // stays upright and reaches from -20 to 80. At (25, 25) both are grey: half of a half gives
    // 64. At -30 the outer mask has not begun.
    sheet.rotation = 90;
    EXPECT_THAT(probe({{-25, -10}, {-25, 25}, {25, 25}, {-25, -30}}),
                ElementsAre(is_white, is_half, is_about(64, 64, 64), is_black));
}

TEST_F(DrawingTest, ContainersClipEvenWhenTurnedAndNested) {
    SKIP_UNLESS_DRAWING();
    Group& outer = group.new_group();
    outer.clip = Size{200, 40};
    Group& inner = outer.new_group();
    inner.clip = Size{200, 20};
    inner.rotation = 45;
    inner.new_image("halves.png", {400, 400});
    // The inner strip runs along the diagonal. (15, -15) lies about 21 from its axis, beyond its
    // 10, and (25, 25) is inside it but below the outer limit of 20.
    EXPECT_THAT(probe({{-15, -15}, {15, 15}, {15, -15}, {25, 25}}),
                ElementsAre(is_red, is_blue, is_black, is_black));
}

TEST_F(DrawingTest, TintAndAlphaMultiplyDownTheTree) {
    SKIP_UNLESS_DRAWING();
    write_image("white.png", 8, 8, colors::white);
    group.new_rect({50, 50}, colors::blue);
    Group& faded = group.new_group();
    Image& image = faded.new_image("white.png", {20, 20});
    image.color = {1, 0.5f, 0};
    EXPECT_THAT(snapshot().at(middle), is_about(255, 128, 0));
    faded.alpha = image.alpha = 0.5f;
    // Two halves leave a quarter of the orange over three quarters of the blue: 64, 32 and 191.
    EXPECT_THAT(snapshot().at(middle), is_about(64, 32, 191));
}

TEST_F(DrawingTest, BlendModesMeetWhatLiesBehind) {
    SKIP_UNLESS_DRAWING();
    group.new_rect({300, 50}, Color::rgb(100, 200, 0));
    for (float x = 0; const Blend blend : {Blend::add, Blend::multiply, Blend::screen}) {
        group.new_rect({20, 20}, Color::rgb(100, 100, 100), {x, 0}).blend = blend;
        x += 30;
    }
    // Adding gives 200, 300 cut to 255, and 100. Multiplying gives 100 × 100 / 255 = 39 and 78.
    // Screen is the sum less that product: 161 and 222.
    EXPECT_THAT(probe({{0, 0}, {30, 0}, {60, 0}}),
                ElementsAre(is_about(200, 255, 100), is_about(39, 78, 0), is_about(161, 222, 100)));
}

TEST_F(DrawingTest, TilesRepeatFromTheMiddleAndStayInTheBox) {
    SKIP_UNLESS_DRAWING();
    Image& image = group.new_image("halves.png", {200, 200});
    // A quarter of 200 makes tiles 50 wide, the middle one from -25 to 25. At 40 the next tile
    // shows its red half; at -90 a tile cut off by the box shows its blue half.
    image.tiling = Tiling{.scale = {0.25f, 0.25f}};
    EXPECT_THAT(probe({{-10, 0}, {10, 0}, {40, 95}, {-90, -95}, {110, 0}}),
                ElementsAre(is_red, is_blue, is_red, is_blue, is_black));
    // The offset counts in tiles, so a half swaps the colours.
    image.tiling->offset.x = 0.5f;
    EXPECT_THAT(probe({{-10, 0}, {10, 0}}), ElementsAre(is_blue, is_red));
}

// Tries 20 tile counts with 201 offsets each. It counts vertices and reads no pixels, so it needs
// no drawing.
TEST_F(DrawingTest, ScrollingTilesNeverVanishThroughRounding) {
    Image& image = group.new_image("halves.png", {200, 200});
    for (int count = 1; count <= 20; ++count) {
        for (int step = -100; step <= 100; ++step) {
            const float offset = static_cast<float>(step) / 10;
            image.tiling = Tiling{{1.0f / static_cast<float>(count), 1}, {offset, 0}};
            ASSERT_THAT(engine.paint().vertices, Not(IsEmpty())) << count << " at " << offset;
        }
    }
}

TEST_F(DrawingTest, CornerOffsetsBendThePicture) {
    SKIP_UNLESS_DRAWING();
    Image& image = group.new_image("halves.png", {100, 100});
    // The first and last corners are the upper ones. The top edge moves right by 40 and the bottom
    // stays, so near the top the colours meet at about 38.
    image.corner_offsets = {{{40, 0}, {}, {}, {40, 0}}};
    EXPECT_THAT(probe({{-30, -45}, {20, -45}, {80, -45}, {-40, 45}, {80, 45}}),
                ElementsAre(is_black, is_red, is_blue, is_red, is_black));
}

TEST_F(DrawingTest, ABlurSoftensOneImageAndNotItsTwin) {
    SKIP_UNLESS_DRAWING();
    Image& image = group.new_image("halves.png", {100, 100});
    group.new_image("halves.png", {100, 100}, {0, 120});
    // An unknown filter is refused, and the image can still take another.
    EXPECT_FALSE(image.set_filter({"unknown"}));
    EXPECT_TRUE(image.set_filter(Filter::blur(18)));
    // At one standard deviation, a third of the reach, 16 % comes from the other side.
    EXPECT_THAT(probe({{-40, 0}, {0, 0}, {6, 0}, {2, 120}}),
                ElementsAre(is_red, is_about(128, 0, 128, 12), is_about(41, 0, 214, 12), is_blue));
}

TEST_F(DrawingTest, ASpriteShowsItsFrameAndTransparentMarginsAreLeftOut) {
    SKIP_UNLESS_DRAWING();
    write_halves("sheet.png", colors::clear, colors::blue);
    auto& sprite =
        group.add<Sprite>(Sheet(engine, "sheet.png", {{100, 100}, {40, 40}, {{0, 0}, {30, 0}}}));
    EXPECT_THAT(engine.paint().vertices, IsEmpty());
    sprite.set_frame(2);
    EXPECT_THAT(probe({{-3, 0}, {3, 0}, {23, 0}}), ElementsAre(is_black, is_blue, is_black));
}

TEST_F(DrawingTest, ShapesHaveTheirOutlinesAndStrokesTheirCorners) {
    SKIP_UNLESS_DRAWING();
    group.add<Circle>(20.0f, colors::red);
    group.add<Polygon>(std::vector<Vec2>{{40, 0}, {70, 30}, {100, 0}, {70, 60}}, colors::blue);
    auto& frame = group.new_rect({60, 60}, colors::clear, {0, 100});
    frame.stroke_width = 10;
    frame.stroke_color = colors::white.faded(0.5f);
    // (16, 16) is about 22.6 from the centre, outside the radius of 20. (70, 20) lies in the notch
    // of the arrow, whose tip there starts at 30.
    EXPECT_THAT(probe({{18, 0}, {16, 16}, {70, 40}, {70, 20}, {0, 100}}),
                ElementsAre(is_red, is_black, is_blue, is_black, is_black));
    // The stroke lies 5 to either side of the edge. Corners painted twice would give 191 and not
    // 128.
    EXPECT_THAT(probe({{30, 100}, {-33, 67}, {33, 133}, {27, 127}}), Each(is_about(128, 128, 128)));
}

TEST_F(DrawingTest, TextWrapsAndFillsItsBoxInBothKindsOfFont) {
    SKIP_UNLESS_DRAWING();
    Text& text = group.new_text("Hello", {.size = 20, .wrap_width = 100});
    const float line = text.height;
    text.set_text("Hello wonderful world");
    // At this width each word takes a line of its own.
    EXPECT_EQ(text.bounds().size(), (Size{100, 3 * line}));
    EXPECT_NEAR(inked_area().left, text.bounds().left, 3);
    EXPECT_NEAR(inked_area().height(), 2.5f * line, 5);
    text.set_text("");
    EXPECT_TRUE(inked_area().empty());

    auto& letters = group.add<BitmapText>("Hello", "open_sans_regular_64", 40.0f);
    const Rect cut = inked_area();
    // The first text must go before the second is measured, since the box surrounds all the ink
    // there is.
    letters.destroy();
    group.new_text("Hello", {.size = 40});
    const Rect drawn = inked_area();
    EXPECT_LT(distance(cut.point(0, 0), drawn.point(0, 0)), 3);
    EXPECT_LT(distance(cut.point(1, 1), drawn.point(1, 1)), 3);
}

TEST_F(DrawingTest, TheLastLineKeepsItsTails) {
    SKIP_UNLESS_DRAWING();
    // A blank line below leaves room for all of them.
    Text& text = group.new_text("gy\n ", {"RifficFree-Bold", 60});
    const float whole = inked_area().height();
    // Without the spare line the ink must be as tall as before, so no tail is cut off.
    text.set_text("gy");
    EXPECT_NEAR(inked_area().height(), whole, 1);
}

TEST_F(DrawingTest, AbsurdValuesHarmNeitherDrawingNorTouch) {
    SKIP_UNLESS_DRAWING();
    Group& wild = group.new_group();
    wild.clip = Size{100, 100};
    wild.set_mask("halves.png");
    Image& tiled = wild.new_image("halves.png", {50, 50});
    // Creates the tiling, so that its offset can be reached by pointer below.
    tiled.tiling.emplace();
    auto& circle = wild.add<Circle>(30.0f);
    circle.stroke_width = 2;
    // A witness in the corner: it must stay red whatever happens to the wild group.
    root.new_rect({10, 10}, colors::red, {5, 5});
    for (const float value : {NAN, INFINITY, -1e30f, 1e-30f}) {
        for (float* field : {&wild.x, &wild.scale_x, &wild.rotation, &wild.alpha, &tiled.width,
                             &tiled.tiling->offset.x, &circle.height, &circle.stroke_width}) {
            // One field at a time takes the bad value, and the old one is put back before the
            // next.
            const float sound = std::exchange(*field, value);
            tap(middle);
            EXPECT_THAT(snapshot().at({5, 5}), is_red);
            *field = sound;
        }
    }
}

}  // namespace
}  // namespace dovrana
