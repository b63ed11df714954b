#pragma once

#include "minigames/minigame.hpp"

namespace dovrana {

class Doughnut : public GameObject {
public:
    Doughnut(Group& parent, const Minigame& game, int color, Vec2 place);

    const int colorID;

    /// Drops into its place from a height on the screen, and lands with a plop. Only the picture
    /// falls, so the doughnut may be given another place on the way.
    TaskHandle fall(float from_y, Duration time, Easing curve = easing::linear);

    /// Shoots sideways and is gone.
    void fly_off(float distance);

    void wiggle();

private:
    Image& doughnut_;
};

}  // namespace dovrana
