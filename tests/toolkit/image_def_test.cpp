/*
 * Checks how an ImageDef becomes a leaf on the stage through GameObject::add_image, and which
 * values a display property accepts. One definition can name several sources at once, and the
 * tests take them away one by one to see which is used next. Placement is read from the bounds,
 * and colours from a drawn snapshot where the build can draw.
 */
#include "toolkit/image_def.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"
#include "toolkit/game_object.hpp"

#include <cmath>

namespace dovrana {
namespace {

using namespace testing;

class ImageDefs : public EngineTest {
protected:
    ImageDefs() { write_image("red.png", 20, 10, colors::red); }

    Leaf& add(const ImageDef& def) { return GameObject::add_image(def, root).leaf; }
};

TEST_F(ImageDefs, ASpriteComesBeforeAFillAndAFillBeforeAShape) {
    // Sprite, fill and shape are given together. Sequence "b" consists of frame 2, so that frame
    // shows that the named sequence was chosen and not the first.
    ImageDef def{.image = "red.png",
                 .width = 80,
                 .height = 40,
                 .sprite_data = {{{{20, 10}, {10, 10}, {{0, 0}, {10, 0}}},
                                  {{"a", {1}, 1s}, {"b", {2}, 1s}}}},
                 .sequence = "b",
                 .fill = {{.image = "red.png", .grid_x = 4, .offset_y = 0.5f}},
                 .shape = "circle",
                 .shape_params = {7}};
    const AddedImage added = GameObject::add_image(def, root);
    EXPECT_THAT(added.sheet.value().frames, SizeIs(2));
    EXPECT_EQ(dynamic_cast<Sprite&>(added.leaf).frame(), 2);
    EXPECT_TRUE(dynamic_cast<Sprite&>(added.leaf).is_playing());
    def.no_autoplay = true;
    EXPECT_FALSE(dynamic_cast<Sprite&>(add(def)).is_playing());

    def.sprite_data.reset();
    const Tiling tiling = dynamic_cast<Image&>(add(def)).tiling.value();
    // Four pictures across make one tile a quarter of the width.
    EXPECT_EQ(tiling.scale, (Vec2{0.25f, 1}));
    EXPECT_EQ(tiling.offset, (Vec2{0, 0.5f}));

    def.fill.reset();
    // The line is 9 long and 1 wide, and its stroke adds half a unit at either end. Five numbers
    // do not make a polygon and "blob" is unknown, so both give the picture at its 80 by 40.
    const std::tuple<std::string, std::vector<float>, Size> shapes[] = {
        {"circle", {7}, {14, 14}},
        {"rect", {3, 4}, {3, 4}},
        {"rounded_rect", {30, 40, 5}, {30, 40}},
        {"polygon", {0, 0, 8, 0, 0, 6}, {8, 6}},
        {"line", {0, 0, 9, 0}, {10, 1}},
        {"polygon", {0, 0, 8}, {80, 40}},  // the plain image
        {"blob", {7}, {80, 40}},
    };
    for (const auto& [shape, numbers, size] : shapes) {
        def.shape = shape;
        def.shape_params = numbers;
        EXPECT_EQ(add(def).bounds().size(), size) << shape;
    }
}

TEST_F(ImageDefs, ThePictureIsPlacedFilteredAndTinted) {
    SKIP_UNLESS_DRAWING();
    const Leaf& leaf =
        add({.image = "red.png",
             .anchor_x = 0,
             .x = 100,
             .y = 9,
             .scale = 2,
             .scale_y = 4,
             .tint = {{255, 128, 0}},
             .params = {{"y", 200.0}},
             .filter = "invert",
             .filter_params = {{"intensity", 1.0f},
                               {"more", std::map<std::string, float>{{"size", 2}}}}});
    // The 20 by 10 picture is scaled by 2 across, and by 4 down, where scale_y goes before scale:
    // 40 by 40. It starts at x 100 because of the anchor, and is centred on y 200, as params
    // override the 9.
    EXPECT_EQ(leaf.bounds(), (Rect{100, 180, 140, 220}));
    // The filter works before the tint: red inverted is (0, 255, 255), and the tint (255, 128, 0)
    // leaves (0, 128, 0).
    EXPECT_THAT(snapshot().at({120, 200}), is_about(0, 128, 0));
    EXPECT_THAT(system.printed, ElementsAre("intensity\t1", "table params", "more.size\t2"));

    add({.image = "red.png", .x = 100, .y = 300, .path = {.x3 = 40, .x4 = 40}});
    // Undistorted, the picture would end at x 110. Moving two corners by 40 stretches it over this
    // point.
    EXPECT_THAT(snapshot().at({140, 300}), is_about(255, 0, 0));

    EXPECT_FALSE(add({.image = "missing.png", .filter = "blur"}).alive());
    EXPECT_THAT(take_errors(), SizeIs(1));
}

TEST_F(ImageDefs, ADisplayPropertyTakesOnlyASoundValue) {
    Leaf& leaf = add({.image = "red.png"});
    const Rect before = leaf.bounds();
    // Refused are numbers that are not finite or out of range, values of the wrong type, an
    // unknown blend mode, and "parent", which cannot be set this way.
    const std::pair<const char*, PropertyValue> refused[] = {
        {"x", std::nan("")}, {"xScale", HUGE_VAL}, {"width", -1e300},       {"y", "12"},
        {"y", true},         {"isVisible", 0.0},   {"blendMode", "opaque"}, {"parent", 1.0},
    };
    for (const auto& [name, value] : refused) {
        EXPECT_FALSE(set_display_property(leaf, name, value)) << name;
    }
    EXPECT_EQ(leaf.bounds(), before);
    // The root is a group, for which width and blend mode cannot be set.
    EXPECT_FALSE(set_display_property(root, "width", 5.0));
    EXPECT_FALSE(set_display_property(root, "blendMode", "add"));

    // An alpha above 1 is accepted but limited to 1.
    EXPECT_TRUE(set_display_property(leaf, "alpha", 7.0) && leaf.alpha == 1);
    EXPECT_TRUE(set_display_property(leaf, "isVisible", false) && !leaf.visible);
    EXPECT_TRUE(set_display_property(leaf, "blendMode", "add") && leaf.blend == Blend::add);
}

}  // namespace
}  // namespace dovrana
