/*
 * Turns a path written as letters into a row of tiles and tests the pill against their outlines.
 * maze_tiles walks the path once and picks each tile by the two sides on which it is open. The
 * other functions compare points of the pill with those tiles in the same coordinates, where y
 * grows downwards.
 */
#include "rooms/seafood/maze.hpp"

#include <algorithm>
#include <string>

namespace dovrana {
namespace {

constexpr float cell = 46;

/// From a column of the top row, step by step (down, up, left, right) to the bottom row.
struct Path {
    int column;
    std::string_view steps;
    float left = -110;  // the middle of column 0
};

// No path may step straight back, because a tile entered and left by the same side matches none of
// the pieces.
constexpr std::array<Path, maze_count> maze_paths{{
    {4, "DLLDRRDLLLUULDDDDRRRURDDDLLULDLD"},
    {4, "DLDLULLDDDRURRRDDDDLUULLLDRRDLLD"},
    {0, "DDRUURDDDRRUULURRDDDDLDLDDLUUULDDDD", -130},
    {4, "DDDLUUULDDLDLDDDDRRULUURRDDDRD"},
    {0, "DDDDDRURRRUULLDLUURRRRDDDDLDDLULDD"},
}};

// The corridor's outlines. Those of neighbouring tiles meet on their border and never overlap.
constexpr Vec2 upright[] = {{-16, -22}, {-19, -5}, {-19, 5}, {-16, 24},
                            {16, 24},   {19, 5},   {19, -5}, {16, -22}};
constexpr Vec2 level[] = {{-24, -17}, {-24, 16}, {3, 21}, {22, 16}, {22, -17}, {3, -20}};
constexpr Vec2 top_left[] = {{-16, -22}, {-17, -19}, {-19, -17}, {-24, -16}, {-24, 16}, {-14, 19},
                             {-4, 17},   {6, 13},    {15, 6},    {18, -4},   {18, -14}, {16, -22}};
constexpr Vec2 top_right[] = {{16, -22}, {19, -17}, {22, -15}, {22, 19},
                              {3, 18},   {-14, 8},  {-18, -9}, {-16, -22}};
constexpr Vec2 bottom_right[] = {{22, 15},  {22, -18}, {7, -20},  {-3, -17}, {-13, -10},
                                 {-17, -5}, {-19, 10}, {-16, 24}, {17, 24},  {17, 18}};
constexpr Vec2 bottom_left[] = {{-24, -17}, {-24, 15}, {-18, 17}, {-16, 24},
                                {16, 24},   {19, 0},   {12, -10}, {-3, -20}};

struct Piece {
    std::string_view open_sides;
    int kind;
    bool mirrored;
    std::span<const Vec2> outline;
};

// The mirrored flag concerns the picture alone: the outline already has its final shape and is
// used unflipped.
constexpr std::array pieces{
    Piece{"UD", 1, false, upright},      Piece{"LR", 2, false, level},
    Piece{"UL", 3, false, top_left},     Piece{"UR", 3, true, top_right},
    Piece{"DR", 4, false, bottom_right}, Piece{"DL", 4, true, bottom_left},
};

constexpr std::string_view sides = "DLUR";  // each is opposite the next but one
constexpr std::array<Vec2, 4> ways{{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};

constexpr Vec2 top_probe{-1, -9};
constexpr std::array<Vec2, 6> pill_probes{{{-5, 5}, {4, 5}, {4, -5}, {-5, -5}, top_probe, {-1, 9}}};

}  // namespace

bool MazeTile::contains(Vec2 point) const {
    return point_in_polygon(point - center, outline);
}

std::vector<MazeTile> maze_tiles(int number) {
    const Path& path = maze_paths.at(number - 1);
    std::vector<MazeTile> tiles;
    Vec2 center{path.left + cell * static_cast<float>(path.column), -185};
    char entry = 'U';
    // The added D opens the last tile downwards, so there is one tile more than there are steps.
    // Maze 1 starts at x = -110 + 4 * 46 = 74, y = -185 with an upright tile; its second step, L,
    // puts a top_left one at y = -139.
    for (const char exit : std::string(path.steps) + 'D') {
        const std::array ends{entry, exit};
        const Piece& piece = *std::find_if(pieces.begin(), pieces.end(), [&](const Piece& each) {
            return std::is_permutation(each.open_sides.begin(), each.open_sides.end(), ends.begin(),
                                       ends.end());
        });
        tiles.push_back({center, piece.kind, piece.mirrored, piece.outline});
        center += ways.at(sides.find(exit)) * cell;
        entry = sides[(sides.find(exit) + 2) % sides.size()];
    }
    return tiles;
}

// Each probe may lie in a different tile, so the pill can straddle a border. Without tiles the
// answer is false.
bool is_in_corridor(Vec2 pill, std::span<const MazeTile> tiles) {
    return std::all_of(pill_probes.begin(), pill_probes.end(), [&](Vec2 probe) {
        return std::any_of(tiles.begin(), tiles.end(),
                           [&](const MazeTile& tile) { return tile.contains(pill + probe); });
    });
}

// Every path ends in D, so the last tile is entered from above and the pill's top comes in last.
// In maze 1 that tile has its centre at y = 183 and its upper edge at 161, so the pill has to get
// down to 170.
bool is_at_exit(Vec2 pill, const MazeTile& last) {
    return last.contains(pill + top_probe);
}

}  // namespace dovrana
