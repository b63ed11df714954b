#pragma once

#include "moves/plays.hpp"

namespace dovrana {

/// An animal's picture, and that on its box.
struct SeafoodPair {
    std::string_view animal;
    std::string_view label;
    Vec2 spot;  // of the box
};

inline constexpr SeafoodPair seafood_pairs[] = {
    {"crab.png", "icon_crab.png", {40, 200}},      {"calmare.png", "icon_calmare.png", {280, 200}},
    {"fish_01.png", "icon_fish_1.png", {40, 304}}, {"octopus.png", "icon_octopus.png", {280, 304}},
    {"shrimp.png", "icon_shrimp.png", {40, 408}},  {"fish_02.png", "icon_fish_2.png", {280, 408}},
};

struct Rider {
    const SeafoodPair* pair;
    Vec2 place;
};

/// The animals that ride on the belt in plain sight.
std::vector<Rider> riders(const Player& player);

/// Waits for an animal on the belt and takes it by its middle.
const SeafoodPair& pick_up_animal(Player& player);

/// Lets go of the animal with its middle at that place.
void drop_animal_at(Player& player, Vec2 place);

}  // namespace dovrana
