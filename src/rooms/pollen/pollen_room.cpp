/*
 * Equips the room with its four tools, opens the spray puzzle and picks the patient's cues by what
 * is still uncured. The solved puzzle leaves its recipe and popup_completed in the room, where the
 * spray bottle finds them.
 */
#include "rooms/pollen/pollen_room.hpp"

#include "rooms/pollen/pollen_tools.hpp"
#include "rooms/pollen/popup_colors2.hpp"
#include "rooms/pollen/spray_bottle.hpp"

namespace dovrana {

PollenRoom::PollenRoom(Group& parent, Clinic& clinic) : Room(parent, clinic, room_spec) {
    add_tool<Cream>(*this);
    add_tool<Syrup>(*this);
    add_tool<NoseFlannel>(*this);
    add_tool<SprayBottle>(*this);
}

void PollenRoom::open_spray_puzzle() {
    open_puzzle<SprayPopup>("tools", [this](const std::vector<int>& recipe) {
        popup_colors = recipe;
        popup_completed = true;
    });
}

Script PollenRoom::opening_script() {
    return {{random_sad(random())}, {"idle_sad_2"}, either("deep_breathing_nose_"), resting()};
}

Script PollenRoom::prompt_script() {
    const Cue sad{random_sad(random())};
    if (nose_cured && syrup_cured) return {sad, resting()};
    // A cured nose leaves the breathing complaint, and cured breath the nose complaint; with
    // neither cured the cue covers both.
    const char* complaint = nose_cured    ? "deep_breathing_"
                            : syrup_cured ? "random_nose_"
                                          : "deep_breathing_nose_";
    return {sad, either(complaint), resting()};
}

}  // namespace dovrana
