#pragma once

#include "support/player.hpp"

#include <vector>

namespace dovrana {

// Each plays a puzzle by touch, going by what the screen shows, from its opening until it has gone.
void solve_bees(Player& player);
void solve_colors(Player& player);
void solve_spray(Player& player);
void solve_maze(Player& player);

/// Waits until the puzzle that is opening shows its close button and takes every touch.
void await_puzzle(Player& player);
bool is_puzzle_open(const Player& player);

/// The numbers in the names of the pictures that begin and end so, from the back to the front.
std::vector<int> numbers_shown(const Player& player, std::string_view prefix,
                               std::string_view suffix);

// Single moves.
void drop_color(Player& player, int color);
void pour_tube(Player& player, int ingredient);

/// Chases creatures of one sheet with the net until one is caught.
void catch_one(Player& player, std::string_view sheet);

inline constexpr std::string_view bee_sheet = "catch_the_bee_UntitledSheet.png";
inline constexpr std::string_view spider_sheet = "spider_UntitledSheet.png";

/// The middles of the maze's tiles, from its entrance to its exit.
std::vector<Vec2> maze_route(const Player& player);

}  // namespace dovrana
