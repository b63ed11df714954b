/*
 * Checks the engine's plain calculations: transforms, angles, polygons, the fit of the content to
 * a screen, and UTF-8. Each test passes worked or generated input straight to the functions and
 * compares the results, with no state shared between tests. The polygon tests check a property
 * over many cases: slices share out the points on their borders, and triangles add up to the area.
 */
#include "engine/geometry.hpp"

#include "engine/screen.hpp"
#include "engine/utf8.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace dovrana {
namespace {

TEST(GeometryTest, ATransformScalesThenTurnsThenMovesAndCanBeUndone) {
    // The right-hand transform applies first: (0, 1) moves to (1, 1), scales to (2, 3), turns to
    // (-3, 2) and moves to (7, 22).
    const Transform map = Transform::of({10, 20}, 90, {2, 3}) * Transform::of({1, 0});
    EXPECT_LT(distance(map(Vec2{0, 1}), {7, 22}), 1e-4);
    EXPECT_LT(distance(map.inverse().value()(Vec2{7, 22}), {0, 1}), 1e-4);
    for (const float scale : {0.0f, NAN, INFINITY}) {
        EXPECT_FALSE(Transform::of({}, 0, {scale, 1}).inverse());
    }
}

TEST(GeometryTest, AnglesRunClockwiseAndStayBelowAFullTurn) {
    EXPECT_FLOAT_EQ(angle_between({1, 1}, {1, 5}), 90);
    EXPECT_FLOAT_EQ(angle_between({1, 1}, {1, -5}), 270);
    // The raw angle is a tiny negative one, and adding 360 to it in float rounds to exactly 360,
    // which must not come out.
    EXPECT_LT(angle_between({}, {1, -1e-9f}), 360);
}

TEST(GeometryTest, APointOnASharedBorderLiesInExactlyOnePolygon) {
    const Vec2 hub{3.3f, 4.7f};
    const std::vector<Vec2> rim{{-9.1f, -7}, {3.3f, -11}, {17.9f, 4.7f}, {8.2f, 19}, {-13, 4.7f}};
    std::vector<std::vector<Vec2>> slices;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        slices.push_back({hub, rim[i], rim[(i + 1) % rim.size()]});
        // Neighbours then run in opposite directions, so the choice of owner for a border cannot
        // hang on the winding.
        if (i % 2 == 1) std::reverse(slices.back().begin(), slices.back().end());
    }
    for (const Vec2 end : rim) {
        // At t = 0 the point is the hub, a corner of all five slices. The loop stops short of the
        // rim, which is no shared border.
        for (float t = 0; t < 0.99f; t += 0.01f) {
            const auto holds = [&](auto& slice) {
                return point_in_polygon(mix(hub, end, t), slice);
            };
            ASSERT_EQ(std::count_if(slices.begin(), slices.end(), holds), 1) << t;
        }
    }
    EXPECT_FALSE(point_in_polygon({20, 0}, rim));
    EXPECT_FALSE(point_in_polygon({}, {}));
}

TEST(GeometryTest, TrianglesCoverAConcavePolygonWhicheverWayItRuns) {
    // A square of 9 less a notch of 2 leaves 7. The corner (3, 1) lies on a straight side, so a
    // triangle there may be flat.
    std::vector<Vec2> cup{{0, 0}, {1, 0}, {1, 2}, {2, 2}, {2, 0}, {3, 0}, {3, 1}, {3, 3}, {0, 3}};
    // Nine corners, so each is the first once in either direction.
    for (int turn = 0; turn < 18; ++turn) {
        std::rotate(cup.begin(), cup.begin() + 1, cup.end());
        if (turn == 9) std::reverse(cup.begin(), cup.end());
        const auto corners = triangulate(cup);
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            area += std::abs(
                signed_area({{cup[corners[i]], cup[corners[i + 1]], cup[corners[i + 2]]}}));
        }
        EXPECT_FLOAT_EQ(area, 7) << turn;
    }
}

TEST(ScreenTest, TheContentIsFittedAndCentred) {
    // The scale is the smaller of 640 / 320 and 1136 / 480, which is 2. The height is then 568,
    // and the 88 beyond 480 are split into 44 above and 44 below.
    EXPECT_EQ((Screen{{640, 1136}}.area()), (Rect{0, -44, 320, 524}));
    EXPECT_EQ((Screen{{720, 960}}.area()), (Rect{-20, 0, 340, 480}));
    EXPECT_EQ((Screen{{720, 960}}.to_content({40, 2})), (Vec2{0, 1}));
}

TEST(Utf8Test, EachMalformedByteReadsAsAReplacement) {
    EXPECT_EQ(utf8::decode("aé€😀"), U"aé€😀");
    for (const std::string_view bad :
         {"\x80", "\xff", "\xe2\x82", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"}) {
        // One replacement for each byte, not for each sequence: the cut-off "\xe2\x82" gives two.
        EXPECT_EQ(utf8::decode(bad), std::u32string(bad.size(), U'\ufffd'));
    }
}

TEST(Utf8Test, IsWellFormedOnlyWithoutAMalformedByteAnywhere) {
    // Past the first eight bytes too, which are looked at together while they are ASCII.
    for (const std::string_view good :
         {"", "plain text of some length", "aé€😀\xef\xbf\xbd", "eight by€ and more"}) {
        // A replacement character that is really in the text is well-formed, so looking for one in
        // the decoded text would not do.
        EXPECT_TRUE(utf8::is_well_formed(good)) << good;
    }
    for (const std::string_view bad :
         {"\x80", "\xff", "\xe2\x82", "\xc0\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80",
          "eight by\xe2\x82", "abcdefghijklmno\xc0\x80", "é\x80"}) {
        EXPECT_FALSE(utf8::is_well_formed(bad)) << bad;
    }
}

TEST(Utf8Test, TheLastCharacterIsDroppedWhole) {
    EXPECT_EQ(utf8::drop_last("é😀"), "é");
    EXPECT_EQ(utf8::drop_last("é\x80"), "é");
    EXPECT_EQ(utf8::drop_last(""), "");
}

}  // namespace
}  // namespace dovrana
