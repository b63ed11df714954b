#pragma once

#include "engine/screen.hpp"

namespace dovrana {

class Engine;
class Node;
struct Settings;

inline constexpr float center_x = Screen::content.width / 2;
inline constexpr float center_y = Screen::content.height / 2;
inline constexpr Vec2 content_center{center_x, center_y};

/// The size of every background: the most of the content that any screen shows.
inline constexpr Size background_size{360, 570};

/// Row by row, from the top left.
enum class ReferencePoint {
    top_left,
    top_center,
    top_right,
    center_left,
    center,
    center_right,
    bottom_left,
    bottom_center,
    bottom_right,
};

/// Changes only the anchor, so the picture moves and the position stays.
void set_reference_point(Node& node, ReferencePoint point);

/// Sets new texts a little lower on iOS devices, whose fonts sit high.
void install_reference_points(Engine& engine);

namespace lib_overlay {

/// The part of the screen that the game may fill: all of it, up to the design area.
Rect visible_area(const Screen& screen, const Settings& settings);

/// Covers the rest of the screen with black bars, in front of every scene.
void draw_bars(Engine& engine, const Rect& visible);

}  // namespace lib_overlay
}  // namespace dovrana
