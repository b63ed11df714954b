#pragma once

#include "engine/geometry.hpp"
#include "platform/platform.hpp"

namespace dovrana {

/// The content area, scaled to fit the screen and centred on it. The margins show content too.
struct Screen {
    static constexpr Size content{320, 480};

    /// From this many pixels to the unit, images with the suffix "-hd" are chosen.
    static constexpr float hd_scale = 1.75f;

    ScreenSize pixels;

    /// Pixels per content unit.
    constexpr float scale() const {
        return std::min(static_cast<float>(pixels.width) / content.width,
                        static_cast<float>(pixels.height) / content.height);
    }

    constexpr bool is_hd() const { return scale() >= hd_scale; }

    /// The whole screen in content coordinates.
    constexpr Rect area() const {
        return Rect::around(Rect::at({}, content).center(),
                            {static_cast<float>(pixels.width) / scale(),
                             static_cast<float>(pixels.height) / scale()});
    }

    constexpr Transform to_pixels() const {
        return {scale(), 0, 0, scale(), -area().left * scale(), -area().top * scale()};
    }

    constexpr Vec2 to_content(Vec2 pixel) const {
        return {area().left + pixel.x / scale(), area().top + pixel.y / scale()};
    }
};

}  // namespace dovrana
