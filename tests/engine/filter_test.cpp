/*
 * Compares the blur filter, byte for byte, with a slow and simple blur kept here as the measure. A
 * pass blurs along the rows and writes its result turned on its side, so two passes blur both ways
 * and bring the picture upright again. Seeded noise supplies the pictures, so a failure can be
 * repeated.
 */
#include "engine/filter.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace dovrana {
namespace {

/// The blur as first written, a pixel fetched for each weight: the filter must give exactly its
/// pixels, since the pictures that the game has blurred and kept must not change.
Bitmap plain_blur_pass(const Bitmap& source, float reach_in_pixels) {
    // The fraction is dropped and the reach capped at 512 pixels.
    const int reach = static_cast<int>(std::min(reach_in_pixels, 512.0f));
    // The lower limit avoids a division by zero when the reach is 0; the single weight is then 1.
    const float sigma = std::max(static_cast<float>(reach) / 3, 0.1f);
    std::vector<float> weights;
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += weights.emplace_back(std::exp(static_cast<float>(-i * i) / (2 * sigma * sigma)));
    }
    // Wide blurs take fewer samples. The step is made odd: a reach of 8 gives 3, and a reach of 99
    // gives 25.
    const int stride = (reach / 4) | 1;
    // Width and height change places. The length is rounded up, so 100 pixels at a step of 3 give
    // 34 samples, and an empty row gives none.
    Bitmap result(source.height, (source.width + stride - 1) / stride);
    for (int row = 0; row < source.height; ++row) {
        for (int sample = 0; sample < result.height; ++sample) {
            // The middle of the sample's share of the row: for 34 samples over 100 pixels, the
            // first is at 1 and the last at 98.
            const int center = (2 * sample + 1) * source.width / (2 * result.height);
            float r = 0, g = 0, b = 0, a = 0;
            int column = center - reach;
            for (const float weight : weights) {
                // Beyond the ends the edge pixel is repeated.
                const Pixel pixel = source.at(std::clamp(column++, 0, source.width - 1), row);
                r += weight * pixel.r;
                g += weight * pixel.g;
                b += weight * pixel.b;
                a += weight * pixel.a;
            }
            const auto mean = [total](float sum) {
                // Adding a half turns truncation into rounding.
                return static_cast<std::uint8_t>(sum / total + 0.5f);
            };
            result.at(row, sample) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return result;
}

/// Noise, with runs of one colour so that the blur has edges as well as grain to smooth.
Bitmap picture(int width, int height, unsigned seed) {
    std::mt19937 random(seed);
    Bitmap bitmap(width, height);
    Pixel run{};
    for (Pixel& pixel : bitmap.pixels) {
        const std::uint32_t bits = random();
        // One number in five keeps the last colour, which makes the runs.
        if (bits % 5 != 0) {
            run = {static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits >> 16),
                   static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits % 256)};
        }
        pixel = run;
    }
    return bitmap;
}

TEST(FilterTest, TheBlurGivesThePixelsOfThePlainBlur) {
    struct Case {
        int width, height;
        float horizontal, vertical;  // in content units
        float pixels_per_unit;
    };
    // Includes empty pictures, a single pixel, reaches that round down to 0 (0.4 × 2 is 0.8) and
    // one over the cap (500 × 2).
    const Case cases[] = {
        {0, 0, 8, 8, 1},        {0, 3, 8, 8, 1},        {1, 1, 8, 8, 1},
        {2, 7, 0, 0, 1},        {5, 3, 0.4f, 0.4f, 2},  {64, 48, 8, 8, 0.64f},
        {100, 100, 8, 8, 1},    {37, 200, 3, 20, 1.5f}, {640, 8, 30, 30, 3.3f},
        {300, 20, 500, 500, 2}, {3, 400, 8, 0, 0.01f},
    };
    unsigned seed = 0;
    for (const auto& [width, height, horizontal, vertical, pixels_per_unit] : cases) {
        const Bitmap source = picture(width, height, ++seed);
        Bitmap blurred = source;
        // The extra parentheses keep the commas within the braces from splitting the macro's
        // argument.
        ASSERT_TRUE((Filter{"blur", {{"horizontal", horizontal}, {"vertical", vertical}}}.apply(
            blurred, pixels_per_unit)));
        // The order matters, since each pass rounds to whole bytes: horizontal first, then
        // vertical.
        const Bitmap expected = plain_blur_pass(
            plain_blur_pass(source, horizontal * pixels_per_unit), vertical * pixels_per_unit);
        SCOPED_TRACE(testing::Message() << width << "x" << height << " by " << horizontal << ", "
                                        << vertical << " at " << pixels_per_unit);
        // The sizes are compared first, because equal pixel lists alone would not prove an equal
        // shape.
        ASSERT_EQ(blurred.width, expected.width);
        ASSERT_EQ(blurred.height, expected.height);
        EXPECT_TRUE(blurred.pixels == expected.pixels);
    }
}

}  // namespace
}  // namespace dovrana
