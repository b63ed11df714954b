#pragma once

#include "platform/platform.hpp"
#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>

namespace dovrana::sdl {

/// A rectangle of a window's pixels.
using Viewport = PixelRect;

/// Where a screen lies in a window when the part of it that is `shown` (all of it when empty) is
/// scaled to fit the window, and centred. The rest of the screen may fall outside the window, as
/// when a phone turns after the game has laid out its screen.
inline Viewport letterbox(ScreenSize screen, ScreenSize window, PixelRect shown = {}) {
    if (shown.empty()) shown = {0, 0, screen.width, screen.height};
    const double scale =
        std::min(1.0 * window.width / shown.width, 1.0 * window.height / shown.height);
    const auto pixel = [](double at) { return static_cast<int>(std::lround(at)); };
    return {pixel((window.width - shown.width * scale) / 2 - shown.x * scale),
            pixel((window.height - shown.height * scale) / 2 - shown.y * scale),
            std::max(1, pixel(screen.width * scale)), std::max(1, pixel(screen.height * scale))};
}

}  // namespace dovrana::sdl
