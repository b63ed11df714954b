#pragma once

#include "rooms/peanut/peanut_room.hpp"

namespace dovrana {

/// Two drops in a row cure an eye. The bottle then hops over to the other one.
class EyeDrops : public Tool {
public:
    EyeDrops(Group& parent, PeanutRoom& room);

    bool is_needed() const override { return !room_.eyes_cured(); }
    void work() override;

private:
    enum class Side { left, right };  // of the screen

    void on_let_go() override;
    void on_return() override { cancel_drops(); }

    void turn_patient(Side side);
    void drop_drop(int number, Side side);
    void cancel_drops();
    void cure(Side side);

    PeanutRoom& room_;
    Image& drop_;
    Side drops_prev_ = Side::left;  // where the patient has last turned
    bool leftEyeActive_ = false;
    bool droping_active_ = false;
};

}  // namespace dovrana
