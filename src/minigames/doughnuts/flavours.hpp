#pragma once

#include <array>
#include <string_view>

namespace dovrana {

/// The pictures of one colour of doughnut.
struct Flavour {
    std::string_view doughnut;
    std::string_view button;
};

inline constexpr std::array flavours{
    Flavour{"donut_brown.png", "button_brown.png"},
    Flavour{"donut_green.png", "button_green.png"},
    Flavour{"donut_orange.png", "button_orange.png"},
    Flavour{"donut_pink.png", "button_pink.png"},
    Flavour{"donut_purple.png", "button_violet.png"},
};
inline constexpr int flavour_count = flavours.size();

/// Colour ids count from 1. Any other id is brown.
constexpr const Flavour& flavour_of(int colorID) {
    return flavours[colorID >= 1 && colorID <= flavour_count ? colorID - 1 : 0];
}

/// The colour ids of one visit: those of the middle, the left and the right button.
using GameColors = std::array<int, 3>;

}  // namespace dovrana
