#pragma once

#include "rooms/room.hpp"

namespace dovrana {

/// Treats a pollen allergy: cream for the rash, syrup for the breath, a flannel for the nose, and a
/// spray, mixed in the spray puzzle, for the pollen itself.
class PollenRoom : public Room {
public:
    static constexpr RoomSpec room_spec{.scene_name = "doctors_office_pollen",
                                        .disease = Disease::pollen_allergy,
                                        .actions = 5,
                                        .folder = "04_pollen_therapy",
                                        .debug_tag = "pollen office:",
                                        .layers = plain_layers};

    PollenRoom(Group& parent, Clinic& clinic);

    bool rash_cured = false;   // the cream has been dabbed on
    bool cream_cured = false;  // and rubbed in
    bool syrup_cured = false;
    bool nose_cured = false;
    bool pollen_cured = false;
    bool popup_completed = false;
    std::vector<int> popup_colors;  // the spray's recipe: ingredients, counted from 1

    bool is_cured() const override {
        return rash_cured && cream_cured && syrup_cured && nose_cured && pollen_cured;
    }

    void open_spray_puzzle();

private:
    Script opening_script() override;
    Script prompt_script() override;
    void on_complete() override { cream_cured = pollen_cured = true; }

    Cue either(const std::string& prefix) { return looping(random_variant(random(), prefix, 2)); }
};

}  // namespace dovrana
