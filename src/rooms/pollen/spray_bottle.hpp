#pragma once

#include "rooms/pollen/pollen_room.hpp"

namespace dovrana {

/// Opens the spray puzzle until that is solved, and then washes the pollen away in the colours of
/// the recipe.
class SprayBottle : public Tool {
public:
    SprayBottle(Group& parent, PollenRoom& room);

    bool is_needed() const override { return !room_.pollen_cured; }
    void work() override;

private:
    enum class Side { none, left, right };

    bool follows_finger() const override { return room_.popup_completed; }
    void on_pick_up(const Touch&) override;
    void on_let_go() override;
    void on_return() override;

    void make_streams();
    void turn_patient(Side side);
    void turn_patient_back();
    void finish();

    PollenRoom& room_;
    Handle<Emitter> streams_;
    Side inside_ = Side::none;  // where the nozzle is spraying the patient
    Vec2 last_nozzle_;
    float distance_sum_ = 0;
};

}  // namespace dovrana
