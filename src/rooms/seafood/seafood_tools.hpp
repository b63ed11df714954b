/*
 * Declares the four tools of the seafood room, each keeping it as a SeafoodRoom so that the hooks
 * can reach its cure flags. The base classes decide when a hook runs; the hooks here choose the
 * animations and record the cures.
 */
#pragma once

#include "rooms/ointment.hpp"
#include "rooms/pump.hpp"
#include "rooms/seafood/seafood_room.hpp"

namespace dovrana {

class NosePump : public Pump {
public:
    NosePump(Group& parent, SeafoodRoom& room);

    bool is_needed() const override { return !room_.nose_cured; }

private:
    void on_pick_up(const Touch&) override { room_.act({resting()}); }
    void on_stroke(int) override { room_.act({looping("pump_nose")}); }
    void on_cured() override;

    SeafoodRoom& room_;
};

class Tea : public Tool {
public:
    Tea(Group& parent, SeafoodRoom& room);

    // Tea that has done its work can still be lifted, but work() then leaves at once.
    bool is_needed() const override { return !room_.tea_cured; }
    void work() override;

private:
    void on_pick_up(const Touch&) override;
    void on_return() override;

    SeafoodRoom& room_;
    bool ac_ = false;  // the patient is drinking
};

class Balm : public Ointment {
public:
    Balm(Group& parent, SeafoodRoom& room);

private:
    void on_body() override;
    void on_path_begun() override { squeeze(); }
    void on_rubbed_in() override;

    void squeeze();

    SeafoodRoom& room_;
    // Held apart from the tool because squeeze() changes the scale of this picture alone.
    Image& tube_;
};

/// Opens the maze until that is solved.
class PillBox : public Tool {
public:
    PillBox(Group& parent, SeafoodRoom& room);

    bool is_needed() const override { return !room_.pills_cured; }

private:
    // Dragging has no effect, so a touch anywhere on the box ends in on_let_go().
    bool follows_finger() const override { return false; }
    void on_let_go() override;

    SeafoodRoom& room_;
};

}  // namespace dovrana
