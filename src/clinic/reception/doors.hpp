/*
 * Holds the table that ties a door's number to its pictures and minigame, plus the picture paths
 * and log tag shared by the reception's code. Door numbers start at 1 and follow the order of the
 * table. Reordering its rows therefore changes what a stored door number means.
 */
#pragma once

#include "engine/geometry.hpp"

#include <array>
#include <string>
#include <string_view>

namespace dovrana {

/// A treatment room as the reception knows it. Rooms are named by their `door_index`, from 1.
struct DoorSpec {
    std::string_view key;
    std::string_view image;
    std::string_view icon;
    Size icon_size;  // in the speech bubble
    std::string_view minigame;
};

// Vacations are drawn from numbers 1 to 3, so the fourth row is not among the rooms drawn to be
// out of office.
inline constexpr std::array door_specs{
    DoorSpec{"door_flower", "door_mng_dust.png", "icon_dust.png", {35, 33}, "minigame_butterfly"},
    DoorSpec{
        "door_peanut", "door_mng_peenuts.png", "icon_peenuts.png", {39, 30}, "minigame_doughnuts"},
    DoorSpec{
        "door_octopus", "door_mng_seafood.png", "icon_seafood.png", {35, 30}, "minigame_seafood"},
    DoorSpec{"door_bee", "door_mng_bee.png", "icon_bee.png", {45, 36}, "minigame_bee"},
};

inline constexpr int door_count = door_specs.size();

constexpr const DoorSpec& door_spec(int door_index) {
    // door_spec(1) is the first row; 0 or 5 makes at() throw.
    return door_specs.at(door_index - 1);
}

inline std::string reception_picture(std::string_view name) {
    return "images/reception/" + std::string(name);
}

inline std::string out_of_office_picture(std::string_view name) {
    return "images/locked_scene_pop_up/" + std::string(name);
}

inline constexpr std::string_view reception_tag = "scene reception";

}  // namespace dovrana
