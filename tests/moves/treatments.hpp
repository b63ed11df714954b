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

/// The row of the room that is shown in that scene. Throws when there is none.
const Treatment& treatment_of(std::string_view scene);

/// Options for a game that starts in that scene, and whose visible area is so wide.
HarnessOptions visit(std::string_view scene, int visible_width = 320);

/// Plays the step of one tool of the room that is shown.
void play_step(Player& player, std::string_view tool);

/// Plays no more than so many frames of a step. Whether that was all of it.
bool play_part(Player& player, const TreatmentStep& step, int frames);

/// Whether the step of that tool is still to be played, or the rest of it.
bool is_left_to_do(Player& player, std::string_view key);

/// The steps that the progress line has counted.
double steps_done(Player& player);

/// The room that is shown, and one of its tools. Both throw when there is none.
Room& room_of(Player& player);
Tool& tool_of(Player& player, std::string_view key);

/// Puts the finger on the middle of a tool as soon as that listens, and waits for the lift.
void take(Player& player, std::string_view key);

/// Slides the finger so that the tool in hand comes to a place measured from the patient's feet.
void carry(Player& player, Vec2 from_feet, Duration time = 100ms);

/// Takes a tool to where it works by itself, and lets it.
void apply(Player& player, std::string_view key, Vec2 from_feet);

/// Rubs up and down the patient's arm, with the finger or the tool in hand, until `done` holds.
void rub(Player& player, const std::function<bool()>& done);

/// Waits for the tool in hand to go back by itself, and lifts the finger.
void await_return(Player& player);

/// Opens the puzzle with its tool, and solves it.
void solve(Player& player, std::string_view key, void (*solver)(Player&));

/// A fresh visit to the room `Kind`.
template <class Kind>
class RoomTest : public testing::Test {
protected:
    std::string animation() const { return room.patient().getCurrent()->name; }

    bool wears(std::string_view skin) const {
        const std::vector<Sighting> shown = player.engine.stage.look();
        return std::any_of(shown.begin(), shown.end(),
                           [&](const Sighting& seen) { return seen.skin == skin; });
    }

    Player player{visit(Kind::room_spec.scene_name)};
    Kind& room = dynamic_cast<Kind&>(room_of(player));
};

}  // namespace dovrana
