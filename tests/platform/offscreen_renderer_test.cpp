/*
 * Draws small pictures with OffscreenRenderer and compares single pixels with values worked out by
 * hand. picture_of() turns layers into quads that fill a picture, and texture_of() wraps a bitmap
 * or a whole picture as a texture, so pictures can be nested. A renderer takes the bitmap out of a
 * texture when it first draws it, which is why the last test cares which renderer drew what.
 */
#include "platform/desktop/offscreen_renderer.hpp"

#include "support/pixels.hpp"

#include <gtest/gtest.h>

namespace dovrana::desktop {
namespace {

constexpr Pixel white{255, 255, 255, 255};
constexpr Pixel red{255, 0, 0, 255};
constexpr Pixel blue{0, 0, 255, 255};
// A texture of three texels is stretched tenfold, so each texel covers ten pixels.
constexpr int side = 30;

std::shared_ptr<Texture> texture_of(decltype(Texture::source) source) {
    return std::make_shared<Texture>(Texture{std::move(source)});
}

/// Three pixels square, with another colour at the top right.
std::shared_ptr<Texture> cornered(Pixel fill, Pixel corner) {
    Bitmap bitmap(3, 3, fill);
    bitmap.at(2, 0) = corner;
    return texture_of(bitmap);
}

// White as the colour leaves a texture as it is.
struct Layer {
    Batch batch;
    Pixel color = white;
};

// Sets first and count itself, whatever the batch held. Each layer becomes two triangles over the
// whole picture, with v = 0 at the top edge; later layers lie over earlier ones.
DrawList picture_of(const std::vector<Layer>& layers) {
    DrawList picture{side, side};
    for (auto [batch, color] : layers) {
        batch.first = picture.vertices.size();
        batch.count = 6;
        picture.batches.push_back(batch);
        for (const auto& [u, v] : {std::pair{0.f, 0.f}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
            picture.vertices.push_back({u * side, v * side, u, v, color});
        }
    }
    return picture;
}

TEST(OffscreenRenderer, DrawsTexturesUprightFilteredAndClamped) {
    const auto texture = cornered(blue, red);
    const Bitmap shot = OffscreenRenderer().capture(picture_of({{{texture}}}));

    EXPECT_THAT(shot.at(29, 0), is_about(255, 0, 0));
    // The centre of pixel 20 lies at 20.5 / 10 = 2.05 texels, between the blue centre at 1.5 and
    // the red one at 2.5. That makes 55% red: 0.55 * 255 = 140, and 115 blue.
    EXPECT_THAT(shot.at(20, 0), is_about(140, 0, 115));
    EXPECT_THAT(shot.at(0, 0), is_about(0, 0, 255));
    EXPECT_THAT(shot.at(29, 29), is_about(0, 0, 255));
    // The renderer has let go of the bitmap after handing it to the graphics side.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(texture->source));
}

TEST(OffscreenRenderer, BlendsColoursAndTintedTexturesAlike) {
    constexpr Pixel below{200, 100, 40, 255};
    constexpr Pixel above{0, 64, 128, 128};
    const std::pair<Blend, Pixel> cases[] = {{Blend::normal, {100, 114, 148}},
                                             {Blend::add, {200, 164, 168}},
                                             {Blend::multiply, {100, 75, 40}},
                                             {Blend::screen, {200, 139, 148}},
                                             {Blend::opaque, {0, 64, 128}}};
    OffscreenRenderer renderer;
    for (const auto& [blend, expected] : cases) {
        // The same colour comes as a plain fill, as the tint of a white texture, and as the
        // texture itself.
        for (const Layer& layer :
             {Layer{{nullptr, blend}, above}, Layer{{cornered(white, white), blend}, above},
              Layer{{cornered(above, above), blend}}}) {
            const Pixel pixel = renderer.capture(picture_of({{{}, below}, layer})).at(9, 9);
            EXPECT_THAT(pixel, is_about(expected.r, expected.g, expected.b));
            EXPECT_EQ(pixel.a, 255);
        }
    }
}

TEST(OffscreenRenderer, TintsEveryTexelByTheColoursOfTheCorners) {
    DrawList picture = picture_of({{{cornered(white, red)}, {200, 100, 50, 255}}});
    OffscreenRenderer renderer;
    EXPECT_THAT(renderer.capture(picture).at(29, 0), is_about(200, 0, 0));
    EXPECT_THAT(renderer.capture(picture).at(0, 29), is_about(200, 100, 50));

    // Red now falls from 240 at the top to 0 at the bottom. The centre of row 0 gives 240 *
    // 29.5/30 = 236, that of row 15 gives 240 * 14.5/30 = 116.
    for (Vertex& vertex : picture.vertices) vertex.color.r = vertex.y > 0 ? 0 : 240;
    EXPECT_THAT(renderer.capture(picture).at(29, 0), is_about(236, 0, 0));
    EXPECT_THAT(renderer.capture(picture).at(0, 15), is_about(116, 100, 50));
}

// Only the red of a mask counts, and it scales all channels. The six numbers a, b, c, d, e, f take
// a pixel to u = a*x + c*y + e and v = b*x + d*y + f. So the special corner of upright falls on
// the top right, that of turned (u = 1 - y/30, v = x/30) on the top left, and that of transposed
// on the bottom left.
TEST(OffscreenRenderer, MultipliesByEveryMask) {
    constexpr float unit = 1.0f / side;
    const MaskLayer upright{cornered(red, {128, 0, 0, 255}), {unit, 0, 0, unit, 0, 0}};
    const MaskLayer turned{cornered(red, blue), {0, unit, -unit, 0, 1, 0}};
    const MaskLayer transposed{cornered(red, {64, 0, 0, 255}), {0, unit, unit, 0, 0, 0}};
    const Bitmap shot = OffscreenRenderer().capture(
        picture_of({{{.texture = cornered(blue, white), .masks = {upright, turned, transposed}}}}));

    EXPECT_THAT(shot.at(29, 0), is_about(128, 128, 128));
    EXPECT_THAT(shot.at(0, 0), is_about(0, 0, 0));
    // Blue times the 64 of the transposed mask; the other two are full here.
    EXPECT_THAT(shot.at(0, 29), is_about(0, 0, 64));
    EXPECT_THAT(shot.at(29, 29), is_about(0, 0, 255));
}

TEST(OffscreenRenderer, APictureUsedAsATextureIsUprightAndOpaque) {
    const auto inner = texture_of(picture_of({{{cornered({}, red), Blend::opaque}}}));
    const auto outer = texture_of(picture_of({{{}, blue}, {{inner}}}));
    const Bitmap shot = OffscreenRenderer().capture(picture_of({{{}, white}, {{outer}}}));

    EXPECT_THAT(shot.at(29, 0), is_about(255, 0, 0));
    // The inner picture hides the blue below it even where its own texture was empty.
    EXPECT_THAT(shot.at(29, 29), is_about(0, 0, 0));
}

TEST(OffscreenRenderer, RenderersAndTheirTexturesEndInAnyOrder) {
    auto first = std::make_unique<OffscreenRenderer>();
    OffscreenRenderer second;
    DrawList dropped = picture_of({{{cornered(red, red)}}});
    const DrawList orphaned = picture_of({{{cornered(red, red)}}});
    const DrawList kept = picture_of({{{cornered(blue, blue)}}});
    first->present(dropped);
    second.present(kept);

    // Frees a texture whose renderer is still alive.
    dropped = {};
    EXPECT_THAT(first->capture(orphaned).at(9, 9), is_about(255, 0, 0));
    first.reset();
    EXPECT_THAT(second.capture(kept).at(9, 9), is_about(0, 0, 255));
    // The first renderer had taken the bitmap and is gone, so the second finds nothing to draw and
    // the pixel stays black.
    EXPECT_THAT(second.capture(orphaned).at(9, 9), is_about(0, 0, 0));
    EXPECT_TRUE(second.capture({}).empty());
}

}  // namespace
}  // namespace dovrana::desktop
