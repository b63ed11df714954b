#pragma once

#include "moves/plays.hpp"

namespace dovrana {

inline constexpr auto jar_sheet = "glass_explosion_UntitledSheet.png";
inline constexpr auto hive_sheet = "behive_explosion_UntitledSheet.png";

/// Where the pouch rests.
Vec2 slingshot_pivot(const Player& player);

/// Shoots at a place and waits until the ball is there.
void shoot_at(Player& player, Vec2 place);

/// Waits for a whole target of that sheet within reach, and hits it. Gives the place of the hit.
Vec2 hit_target(Player& player, std::string_view sheet);

}  // namespace dovrana
