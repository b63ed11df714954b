#pragma once

#include "rooms/room.hpp"
#include "support/player.hpp"

namespace dovrana {

/// All that a player does with one tool, by touch alone. It ends with the finger lifted.
struct TreatmentStep {
    std::string_view tool;  // its key
    void (*play)(Player&);
};

struct Treatment {
    std::string_view name;  // of the test cases
    std::string_view scene;
    std::array<TreatmentStep, 4> steps;  // any order of them cures the patient
};

/// One row for each room.
std::span<const Treatment> treatments();

/// The room that is shown, and one of its tools. Both throw when there is none.
Room& room_of(Player& player);
Tool& tool_of(Player& player, std::string_view key);

/// Puts the finger on the middle of a tool as soon as that listens, and waits for the lift.
void take(Player& player, std::string_view key);

/// Slides the finger so that the tool in hand comes to a place measured from the patient's feet.
void carry(Player& player, Vec2 from_feet, Duration time = 100ms);

/// Waits for the tool in hand to go back by itself, and lifts the finger.
void await_return(Player& player);

}  // namespace dovrana
