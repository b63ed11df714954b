#pragma once

#include "platform/platform.hpp"

#include <algorithm>
#include <cmath>

namespace dovrana::sdl {

/// A rectangle of a window's pixels.
struct Viewport {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// Where a screen lies when it is scaled to fit a window, and centred.
inline Viewport letterbox(ScreenSize screen, ScreenSize window) {
    const double scale =
        std::min(1.0 * window.width / screen.width, 1.0 * window.height / screen.height);
    const int width = std::max(1, static_cast<int>(std::lround(screen.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(screen.height * scale)));
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

}  // namespace dovrana::sdl
