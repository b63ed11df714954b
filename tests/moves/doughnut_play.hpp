#pragma once

#include "moves/plays.hpp"

namespace dovrana {

/// The doughnuts on the screen, from the highest to the lowest.
std::vector<Sighting> doughnuts_seen(const Player& player);

/// The middle of the button that has the colour of the bottom doughnut, and of one that has not.
Vec2 matching_button(const Player& player);
Vec2 other_button(const Player& player);

}  // namespace dovrana
