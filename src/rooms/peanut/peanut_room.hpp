#pragma once

#include "rooms/room.hpp"

namespace dovrana {

class Lotion;

/// Treats a peanut allergy: a puff for the breath, drops for the eyes, a wipe for the face, and a
/// lotion, mixed in the colour puzzle, for the rash.
class PeanutRoom : public Room {
public:
    static constexpr RoomSpec room_spec{.scene_name = "doctors_office_peanuts",
                                        .disease = Disease::peanut_allergy,
                                        .actions = 5,
                                        .folder = "02_peanuts_therapy",
                                        .debug_tag = "peanut office:",
                                        .layers = plain_layers};

    PeanutRoom(Group& parent, Clinic& clinic);

    bool nose_cured = false;
    bool left_eye_cured = false;
    bool right_eye_cured = false;
    bool stains_cured = false;
    bool rash_cured = false;
    bool popup_completed = false;
    Color popup_mixed_color;

    bool eyes_cured() const { return left_eye_cured && right_eye_cured; }
    bool is_cured() const override {
        return nose_cured && eyes_cured() && stains_cured && rash_cured;
    }

    void open_colors();

private:
    Script opening_script() override;
    Script prompt_script() override { return opening_script(); }
    void on_complete() override;

    Handle<Lotion> lotion_;
};

}  // namespace dovrana
