#pragma once

#include "rooms/room.hpp"

namespace dovrana {

/// Treats seasickness: a pump for the nose, tea, balm for the rash, and a pill, led out of a maze.
class SeafoodRoom : public Room {
public:
    static constexpr std::array<std::string_view, 8> layer_names{
        "back", "middle", "front", "character", "bl", "tools", "ui", "popup"};
    static constexpr RoomSpec room_spec{.scene_name = "doctors_office_seafood",
                                        .disease = Disease::seasick,
                                        .actions = 5,
                                        .folder = "03_seafood_therpy",
                                        .debug_tag = "seafood office:",
                                        .layers = layer_names};

    SeafoodRoom(Group& parent, Clinic& clinic);

    bool nose_cured = false;
    bool tea_cured = false;
    bool balm_cured = false;
    bool pills_cured = false;
    float sick_head_alpha = 1;

    bool is_cured() const override { return nose_cured && tea_cured && balm_cured && pills_cured; }

    /// The third time it is gone.
    void fade_sick_face();
    void open_maze();

private:
    Script opening_script() override { return {{random_sad(random())}, resting()}; }
    Script prompt_script() override { return {looping(random_sad(random())), resting()}; }
    void on_complete() override { balm_cured = true; }
    void celebrate() override;
    void disable_touch() override;
};

}  // namespace dovrana
