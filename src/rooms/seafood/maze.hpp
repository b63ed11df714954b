#pragma once

#include "engine/geometry.hpp"

namespace dovrana {

// The corridors of the pill maze, measured from the middle of its board.

inline constexpr int maze_count = 5;

struct MazeTile {
    Vec2 center;
    int kind;  // the number of its picture
    bool mirrored;
    std::span<const Vec2> outline;  // from its centre

    bool contains(Vec2 point) const;
};

/// The tiles of a maze, numbered from 1, from its entrance to its exit.
std::vector<MazeTile> maze_tiles(int number);

/// Whether no part of the pill touches a wall.
bool is_in_corridor(Vec2 pill, std::span<const MazeTile> tiles);

/// Whether the pill has come into the last tile with its whole length.
bool is_at_exit(Vec2 pill, const MazeTile& last);

}  // namespace dovrana
