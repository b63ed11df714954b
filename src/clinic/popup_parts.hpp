#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

// What the popups, cards and puzzles have in common.

/// The scale of something that is yet to pop up.
inline constexpr float speck = 0.001f;

std::string ui_picture(std::string_view name);

/// A black sheet of the visible area's size, still transparent, that already takes every touch.
Rectangle& add_dimming(GameObject& popup, Group& layer, Vec2 place = {});

/// How much lower a popup stands in builds that may show a banner at the top.
float banner_shift(const Context& context);

}  // namespace dovrana
