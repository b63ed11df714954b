#pragma once

#include "rooms/bee/bee_room.hpp"

#include <set>

namespace dovrana {

/// Grips a thorn that its jaws reach, and pulls it out when it is drawn away or let go.
class Tweezers : public Tool {
public:
    Tweezers(Group& parent, BeeRoom& room);

    bool is_needed() const override { return !room_.thorns_cured; }
    void work() override;

private:
    void on_pick_up(const Touch&) override;
    void on_drag(Vec2 place) override;
    void on_let_go() override;
    void on_return() override;

    void grab_thorn();
    void drop_thorn();
    void set_gripping(bool gripping);

    BeeRoom& room_;
    Image& shelf_look_;
    Group& arms_;
    Image& held_thorn_;
    Image& moving_arm_;
    std::string_view in_wound_;  // the thorn that it has reached; empty for none
    std::set<std::string_view> cured_;
    Vec2 grab_place_;  // where it last stood over a thorn's place
};

/// Injects once, as soon as its needle is over an arm or a leg.
class Syringe : public Tool {
public:
    Syringe(Group& parent, BeeRoom& room);

    bool is_needed() const override { return !room_.syringe_cured; }
    void work() override;

private:
    void on_pick_up(const Touch&) override;
    void on_return() override;
    TweenGoal shelf_pose() const override;

    void squeeze();

    BeeRoom& room_;
    Image& shelf_look_;
    Group& held_look_;
    Rectangle& fill_;
    Image& push_part_;
    float sickAlpha_ = 1;
    bool used_ = false;
};

/// Unfolds into a mask on a tube. Once on the face, the mask stays there for three breaths.
class BreathingMachine : public Tool {
public:
    BreathingMachine(Group& parent, BeeRoom& room);

    bool is_needed() const override { return !room_.breathing_mask_cured; }
    void work() override;

    /// The patient has finished a breath through the mask.
    void count_breath();

private:
    void on_pick_up(const Touch&) override;
    void on_drag(Vec2 place) override;
    void on_let_go() override { maskOn_ = false; }
    void on_return() override;

    void unfold();

    BeeRoom& room_;
    Image& machine_;
    bool maskOn_ = false;
    int breaths_ = 0;
};

}  // namespace dovrana
