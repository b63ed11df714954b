#include "engine/filter.hpp"

#include <algorithm>
#include <cmath>
#include <functional>

namespace dovrana {
namespace {

using Recolor = std::function<Color(Color)>;

float param(const Filter& filter, std::string_view key, float fallback, float low, float high) {
    const auto found = filter.params.find(key);
    if (found == filter.params.end() || std::isnan(found->second)) return fallback;
    return std::clamp(found->second, low, high);
}

Color blend(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            from.a};
}

Color gray(Color c) {
    const float light = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return {light, light, light, c.a};
}

Color sepia(Color c) {
    const float light = gray(c).r;
    return {light * 1.2f, light, light * 0.8f, c.a};
}

Color inverted(Color c) {
    return {1 - c.r, 1 - c.g, 1 - c.b, c.a};
}

/// Empty unless the filter works on each pixel by itself.
Recolor recolor_of(const Filter& filter) {
    const float part = param(filter, "intensity", 1, 0, 1);
    const float factor = param(filter, "intensity", 1, 0, 8);
    const float shift = param(filter, "intensity", 0, -1, 1);
    if (filter.name == "grayscale") return [=](Color c) { return blend(c, gray(c), part); };
    if (filter.name == "sepia") return [=](Color c) { return blend(c, sepia(c), part); };
    if (filter.name == "invert") return [=](Color c) { return blend(c, inverted(c), part); };
    if (filter.name == "saturate") return [=](Color c) { return blend(gray(c), c, factor); };
    if (filter.name == "contrast") {
        return [=](Color c) { return blend({0.5f, 0.5f, 0.5f, c.a}, c, factor); };
    }
    if (filter.name == "brightness") {
        return [=](Color c) { return Color{c.r + shift, c.g + shift, c.b + shift, c.a}; };
    }
    return {};
}

/// Blurs each row and gives it back as a column, so that two calls blur both ways. A wide blur
/// leaves no detail to keep, so it is worked out for only some of the pixels.
Bitmap blur_rows_into_columns(const Bitmap& source, float reach_in_pixels) {
    const int reach = static_cast<int>(std::min(reach_in_pixels, 512.0f));
    const float sigma = std::max(static_cast<float>(reach) / 3, 0.1f);
    std::vector<float> weights;
    weights.reserve(2 * static_cast<std::size_t>(reach) + 1);
    float total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += weights.emplace_back(std::exp(static_cast<float>(-i * i) / (2 * sigma * sigma)));
    }

    const int stride = (reach / 4) | 1;  // odd, so that a pixel lies at the middle of each stride
    Bitmap result(source.height, (source.width + stride - 1) / stride);
    if (result.empty()) return result;
    // A row's channels, with its end pixels repeated as far as the reach on either side: every
    // sample then reads straight along, and the sums are added up in the same order as ever.
    constexpr std::size_t channels = 4;
    std::vector<float> row_values(channels * (static_cast<std::size_t>(source.width) + 2 * reach));
    for (int row = 0; row < source.height; ++row) {
        const Pixel* pixels = &source.at(0, row);
        float* value = row_values.data();
        for (int column = -reach; column < source.width + reach; ++column) {
            const Pixel pixel = pixels[std::clamp(column, 0, source.width - 1)];
            *value++ = pixel.r;
            *value++ = pixel.g;
            *value++ = pixel.b;
            *value++ = pixel.a;
        }
        for (int sample = 0; sample < result.height; ++sample) {
            const int center = (2 * sample + 1) * source.width / (2 * result.height);
            // From the pixel `reach` to the left of the centre, which the row holds at `center`.
            const float* values = row_values.data() + channels * static_cast<std::size_t>(center);
            float r = 0, g = 0, b = 0, a = 0;
            for (const float weight : weights) {
                r += weight * values[0];
                g += weight * values[1];
                b += weight * values[2];
                a += weight * values[3];
                values += channels;
            }
            const auto mean = [total](float sum) {
                return static_cast<std::uint8_t>(sum / total + 0.5f);
            };
            result.at(row, sample) = {mean(r), mean(g), mean(b), mean(a)};
        }
    }
    return result;
}

}  // namespace

bool Filter::apply(Color& color) const {
    const Recolor recolor = recolor_of(*this);
    if (recolor) color = recolor(color);
    return recolor || name == "blur";
}

bool Filter::apply(Bitmap& bitmap, float pixels_per_unit) const {
    if (name == "blur") {
        for (const std::string axis : {"horizontal", "vertical"}) {
            const float reach = param(*this, axis, param(*this, axis + ".size", 8, 0, 512), 0, 512);
            bitmap = blur_rows_into_columns(bitmap, reach * pixels_per_unit);
        }
        return true;
    }

    const Recolor recolor = recolor_of(*this);
    if (!recolor) return false;
    for (Pixel& pixel : bitmap.pixels) {
        if (pixel.a == 0) continue;
        const float alpha = pixel.a;
        pixel = recolor({pixel.r / alpha, pixel.g / alpha, pixel.b / alpha, alpha / 255})
                    .premultiplied();
    }
    return true;
}

}  // namespace dovrana
