/*
 * Holds the state that the bee room's tools and its puzzle share. They set the flags as their
 * treatments succeed, the tools read them to tell whether they are still needed, and the room is
 * cured once all four are set.
 */
#pragma once

#include "rooms/bee/bees.hpp"
#include "rooms/room.hpp"

namespace dovrana {

/// For a child stung by a bee: three thorns, an injection, a breathing mask, and the bee itself.
class BeeRoom : public Room {
public:
    static constexpr std::array<std::string_view, 8> layer_names{
        "back", "middle", "front", "character", "tools", "bee", "popup", "ui"};
    // The six actions match the points that are given: one for each of the three thorns, one for
    // the injection, two halves for the breaths and one for the puzzle, so 3 + 1 + 1 + 1 = 6.
    static constexpr RoomSpec room_spec{.scene_name = "doctors_office_bee",
                                        .disease = Disease::bee_allergy,
                                        .actions = 6,
                                        .folder = "01_bee_therapy",
                                        .debug_tag = "bee office:",
                                        .layers = layer_names,
                                        .kit_layer = "tools",
                                        .tool_layer = "front",
                                        .ends_with_success_sound = false,
                                        .desk_always_sounds = true};

    BeeRoom(Group& parent, Clinic& clinic);

    bool thorns_cured = false;
    bool syringe_cured = false;
    bool breathing_mask_cured = false;
    bool popup_completed = false;

    bool is_cured() const override {
        return thorns_cured && syringe_cured && breathing_mask_cured && popup_completed;
    }

    RoomBee& bee() const { return *bee_; }

protected:
    Script opening_script() override;
    Script prompt_script() override;
    // With this flag set, later prompts choose the resting cue over laboured breathing.
    void on_complete() override { breathing_mask_cured = true; }
    void disable_touch() override;

private:
    Cue laboured_breathing();

    Handle<RoomBee> bee_;
};

}  // namespace dovrana
