#pragma once

#include "platform/bitmap.hpp"

namespace dovrana {

/// Components from 0 to 1, not premultiplied.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// From components of 0 to 255.
    static constexpr Color rgb(float red, float green, float blue, float alpha = 255) {
        return {red / 255, green / 255, blue / 255, alpha / 255};
    }

    constexpr bool operator==(const Color&) const = default;
    constexpr Color faded(float alpha) const { return {r, g, b, a * alpha}; }

    constexpr Pixel premultiplied() const {
        // Written so that a component that is no number counts as 0.
        const auto unit = [](float value) { return value > 0 ? (value < 1 ? value : 1.0f) : 0.0f; };
        const auto byte = [&](float value) {
            return static_cast<std::uint8_t>(unit(value) * unit(a) * 255 + 0.5f);
        };
        return {byte(r), byte(g), byte(b), byte(1)};
    }
};

namespace colors {
inline constexpr Color white{1, 1, 1};
inline constexpr Color black{0, 0, 0};
inline constexpr Color red{1, 0, 0};
inline constexpr Color green{0, 1, 0};
inline constexpr Color blue{0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
}  // namespace colors

}  // namespace dovrana
