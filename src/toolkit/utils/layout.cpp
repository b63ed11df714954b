#include "toolkit/utils/layout.hpp"

#include "toolkit/context.hpp"

#include <cmath>

namespace dovrana {

float Layout::calcY(float y) const {
    constexpr float banner_height = 50;
    const Settings& settings = context_.tovaro_settings;
    const float offset = settings.showAds ? settings.ads_offset.value_or(banner_height) : 0;
    return y + context_.visible_area.top + offset;
}

float Layout::calcYBottom(float y) const {
    return y - context_.visible_area.top;
}

Density Layout::getSuffix() const {
    const Screen& screen = context_.engine().screen;
    // The screen's own scale is a float, which has too few digits for ten decimal places.
    const double exact = std::min(screen.pixels.width / double{Screen::content.width},
                                  screen.pixels.height / double{Screen::content.height});
    const double scale = std::round(exact * 1e10) / 1e10;
    return screen.is_hd() ? Density{"-hd", 0.5f, scale} : Density{"", 1, scale};
}

}  // namespace dovrana
