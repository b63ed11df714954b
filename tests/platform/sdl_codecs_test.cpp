/*
 * Checks pictures by encoding bitmaps, decoding the bytes and comparing the result, exactly for
 * PNG and roughly for JPEG, which loses detail. The lower steps decode_surface, to_bitmap,
 * to_readable and read_rows are held against one another, so that reading in bands and reading at
 * once must agree. The typeface tests draw with a font opened anew before each test body, and
 * judge text by its bitmap size, its pixels and its first inked column.
 */
#include "platform/sdl/sdl_codecs.hpp"

#include "platform/sdl/image_decoder.hpp"

#include "support/pixels.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace dovrana::sdl {
namespace {

using namespace std::string_literals;

TEST(SdlCodecs, ImagesSurviveEncoding) {
    SdlCodecs codecs;
    Bitmap bitmap(3, 2, {200, 100, 50, 255});
    const auto jpeg = codecs.decode_image(codecs.encode_image(bitmap, ImageFormat::jpeg).value());
    EXPECT_THAT(jpeg.value().at(2, 1), is_about(200, 100, 50));
    EXPECT_EQ(jpeg->at(2, 1).a, 255);

    // Colour parts stay at or below alpha, as premultiplied pixels need. PNG stores straight
    // colour, so 64 at alpha 128 goes out as about 127 or 128 and must round back to exactly 64.
    bitmap.at(1, 0) = {128, 64, 0, 128};
    bitmap.at(2, 1) = {};
    const auto png = codecs.decode_image(codecs.encode_image(bitmap, ImageFormat::png).value());
    EXPECT_EQ(png.value().width, 3);
    EXPECT_EQ(png->pixels, bitmap.pixels);
    EXPECT_FALSE(codecs.encode_image({}, ImageFormat::png));
}

// A large picture goes over a band of rows at a time, while the decoder's rows that have gone over
// are given back: every row still arrives whole, the last band short.
TEST(SdlCodecs, ALargePictureSurvivesEncodingBandByBand) {
    SdlCodecs codecs;
    Bitmap bitmap(1021, 203);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Alpha alternates like a chessboard, and the mask clears the colour wherever alpha is
            // 0, since a premultiplied transparent pixel has no colour to bring back. At x = 300,
            // y = 1 the pixel is {44, 1, 255, 255}; at x = 301 it is all zero.
            const auto alpha = static_cast<std::uint8_t>((x + y) % 2 ? 255 : 0);
            bitmap.at(x, y) = {static_cast<std::uint8_t>(x % 256 & alpha),
                               static_cast<std::uint8_t>(y % 256 & alpha), alpha, alpha};
        }
    }
    const auto png = codecs.decode_image(codecs.encode_image(bitmap, ImageFormat::png).value());
    ASSERT_TRUE(png);
    EXPECT_EQ(png->width, bitmap.width);
    EXPECT_EQ(png->height, bitmap.height);
    EXPECT_TRUE(png->pixels == bitmap.pixels);
}

TEST(SdlCodecs, RefusesOversizedBrokenAndForeignImages) {
    SdlCodecs codecs;
    constexpr int most = Codecs::max_image_side;
    for (const auto format : {ImageFormat::png, ImageFormat::jpeg}) {
        // The size limit is tested on decoding alone: the encoder has to accept a side of most +
        // 1, or value() would throw before the decoder saw anything.
        const auto file = [&](int width, int height) {
            return codecs.encode_image(Bitmap(width, height), format).value();
        };
        EXPECT_TRUE(codecs.decode_image(file(most, 1)));
        EXPECT_FALSE(codecs.decode_image(file(most + 1, 1)));
        EXPECT_FALSE(codecs.decode_image(file(1, most + 1)));
        const std::string whole = file(8, 8);
        // Cuts at 0, 7, 14 and so on, short of half the file; the first one is empty input.
        for (std::size_t size = 0; size < whole.size() / 2; size += 7) {
            EXPECT_FALSE(codecs.decode_image(whole.substr(0, size))) << size;
        }
    }
    // A complete one-pixel PPM picture, so it is refused for its format and not for being damaged.
    EXPECT_FALSE(codecs.decode_image("P6 1 1 255 abc"));
}

// The picture worker reads a decoded file's pixels a band of rows at a time: the bands make the
// same pixels as the whole, whatever format the file decodes to.
TEST(SdlCodecs, BandsOfRowsMakeTheWholePicture) {
    SdlCodecs codecs;
    Bitmap picture(3, 5, {200, 100, 50, 255});
    picture.at(1, 0) = {128, 64, 0, 128};
    picture.at(2, 4) = {};
    Surface indexed(SDL_CreateRGBSurfaceWithFormat(0, 3, 5, 8, SDL_PIXELFORMAT_INDEX8));
    ASSERT_TRUE(indexed);
    const SDL_Color colours[] = {{10, 20, 30, 255}, {40, 50, 60, 255}};
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 2);
    // Row 1, column 1 gets the second colour. Rows may be padded, so the step to the next row is
    // the pitch and not the width of 3.
    static_cast<std::uint8_t*>(indexed->pixels)[indexed->pitch + 1] = 1;
    // Index 0 becomes transparent through the colour key, a transparency that lies outside the
    // palette's own alpha values of 255.
    SDL_SetColorKey(indexed.get(), SDL_TRUE, 0);
    std::vector<Surface> surfaces;
    for (const auto format : {ImageFormat::png, ImageFormat::jpeg}) {
        surfaces.push_back(decode_surface(codecs.encode_image(picture, format).value()));
    }
    surfaces.push_back(std::move(indexed));
    for (Surface& surface : surfaces) {
        ASSERT_TRUE(surface);
        // Has to come before to_readable, which takes the surface over.
        const Bitmap whole = to_bitmap(*surface);
        const Surface readable = to_readable(std::move(surface));
        ASSERT_TRUE(readable);
        Bitmap banded(readable->w, readable->h);
        for (int row = 0; row < readable->h; row += 2) {
            // Five rows make bands of 2, 2 and 1; the last starts at pixel 4 * 3 = 12 of 15. The
            // offset counts pixels, not bytes.
            read_rows(*readable, row, std::min(2, readable->h - row),
                      banded.pixels.data() + static_cast<std::size_t>(row) * readable->w);
        }
        EXPECT_EQ(banded.pixels, whole.pixels);
    }
    // The loop only shows that two ways of reading agree. This ties them to the original pixels,
    // through PNG because it is lossless.
    EXPECT_EQ(to_bitmap(*to_readable(
                            decode_surface(codecs.encode_image(picture, ImageFormat::png).value())))
                  .pixels,
              picture.pixels);
    EXPECT_FALSE(decode_surface("P6 1 1 255 abc"));
}

class SdlTypeface : public testing::Test {
protected:
    void SetUp() override {
        std::ifstream file("/usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf");
        // The codecs object is a temporary, so the typeface has to outlive it. A missing font file
        // reads as an empty string, and the assertion then keeps the test body from running.
        face = SdlCodecs().open_typeface({std::istreambuf_iterator<char>(file), {}});
        ASSERT_TRUE(face);
    }

    // Any alpha above 0 counts as ink, even the faint edge of a letter; -1 means that nothing was
    // drawn.
    static int first_inked_column(const Bitmap& bitmap) {
        for (int x = 0; x < bitmap.width; ++x) {
            for (int y = 0; y < bitmap.height; ++y) {
                if (bitmap.at(x, y).a > 0) return x;
            }
        }
        return -1;
    }

    std::unique_ptr<Typeface> face;
};

TEST_F(SdlTypeface, DrawsPremultipliedWhiteAtAnySize) {
    const Bitmap small = face->render("Hello", {20});
    const Bitmap large = face->render("Hello", {80});
    // Rounding at the small size is multiplied by four as well, so 12 pixels allow for 3 at size
    // 20.
    EXPECT_NEAR(large.width, 4 * small.width, 12);
    EXPECT_THAT(large.pixels, testing::Contains(Pixel{255, 255, 255, 255}));
    EXPECT_TRUE(std::all_of(large.pixels.begin(), large.pixels.end(), [](Pixel p) {
        return p == Pixel{p.a, p.a, p.a, p.a};
    }));
}

TEST_F(SdlTypeface, WrapsAndAligns) {
    const Bitmap word = face->render("mmm", {20});
    // The 40 spare pixels give the shifts expected below: half of them when centred, all of them
    // when aligned right.
    const int room = word.width + 40;
    EXPECT_EQ(face->render("a\n\nb", {20}).height, 3 * word.height);
    EXPECT_EQ(face->render("mmm  mmm", {20, room}).pixels,
              face->render("mmm\nmmm", {20, room}).pixels);
    // No letter fits into one pixel, yet each still gets a line. An é is two bytes in UTF-8, so
    // three lines rather than six show that breaks fall between characters.
    EXPECT_EQ(face->render("ééé", {20, 1}).height, 3 * word.height);

    for (const auto& [align, shift] :
         {std::pair{TextAlign::left, 0}, {TextAlign::center, 20}, {TextAlign::right, 40}}) {
        const Bitmap line = face->render("mmm", {20, room, align});
        EXPECT_EQ(line.width, room);
        EXPECT_EQ(first_inked_column(line), first_inked_column(word) + shift);
    }
}

TEST_F(SdlTypeface, BadInputIsHarmless) {
    EXPECT_FALSE(SdlCodecs().open_typeface(""));
    EXPECT_FALSE(SdlCodecs().open_typeface("not a font"));
    EXPECT_TRUE(face->render("", {}).empty());
    EXPECT_TRUE(face->render("a", {0}).empty());
    EXPECT_TRUE(face->render("a", {1'000'000}).empty());
    EXPECT_TRUE(face->render(std::string(2000, 'm'), {}).empty());
    EXPECT_TRUE(face->render(std::string(2000, '\n'), {}).empty());
    // The s suffix keeps the text from ending at its leading zero byte. Stray and cut-off UTF-8
    // bytes surround an ordinary letter, and a result of 0 or more means something was still
    // drawn.
    EXPECT_GE(first_inked_column(face->render("\0\x80\xff a\xfc\x80 \xf0\x9f"s, {20, 30})), 0);
}

}  // namespace
}  // namespace dovrana::sdl
