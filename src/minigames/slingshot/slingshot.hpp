#pragma once

#include "minigames/minigame.hpp"

namespace dovrana {

/// The pouch follows the finger, and the ball flies the opposite way, four times as far.
class Slingshot : public GameObject {
public:
    /// `landed` gets the place where each ball arrives, in content coordinates.
    Slingshot(Group& parent, Minigame& game, std::function<void(Vec2)> landed);

private:
    Grab pouch_touch();
    void pull_to(Vec2 pull);
    void redraw_lines();
    void return_pouch();
    void fling_ball(Vec2 aim);

    float pull_length() const;
    Vec2 aim_point() const;

    std::function<void(Vec2)> landed_;

    // From back to front.
    Image& trajectory_;
    Circle& dot_;
    Line& l_line_;
    Line& r_line_;
    Image& ball_;
    Image& pouch_;
    Rectangle& pouch_rect_;

    Vec2 grabbed_at_;
    float aim_angle_ = 0;  // clockwise from straight up
    bool in_flight_ = false;
};

}  // namespace dovrana
