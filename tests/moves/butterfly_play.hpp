#pragma once

#include "moves/plays.hpp"

namespace dovrana {

inline constexpr auto butterfly_sheet = "butterfly_UntitledSheet.png";

/// Where the blossoms are, from left to right.
std::vector<Vec2> blossoms(const Player& player);

/// Taps to stay level with the next blossom, until one has given its pollen.
void gather_pollen(Player& player);

}  // namespace dovrana
