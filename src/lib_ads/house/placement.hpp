#pragma once

#include "engine/geometry.hpp"

#include <string>

namespace dovrana {
class Node;
}

namespace dovrana::house {

/// No number of a layout, and no position that comes of one, lies farther from 0.
inline constexpr float farthest = 1e5f;

/// Where an item goes. The origin is the centre of the screen.
struct Placement {
    struct Axis {
        float fixed = 0;
        std::optional<float> anchor;
        float align = 0.5f;     // a fraction of the range
        bool at_start = false;  // flush left, or top
        bool at_end = false;
    };

    std::string position;  // "fixed" or "relative"; any other leaves the object where it is
    Axis x, y;
    std::optional<int> block;  // from 1
    bool block_align = false;  // by its bounds, as a group always is
    bool in_space = false;     // aligned within the room that it leaves
    Vec2 offset;
    bool fix_coords = false;  // pushed back on to the screen
};

/// Cuts the visible area into rows or columns until it is used up. A length of 0 takes the rest.
std::vector<Rect> cut_blocks(Size visible, bool into_rows, std::span<const float> lengths);

/// The view that holds the object must still lie at the content's origin.
void place(Node& object, const Placement& placement, Size visible, std::span<const Rect> blocks);

}  // namespace dovrana::house
