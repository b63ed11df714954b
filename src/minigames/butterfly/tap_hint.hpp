#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class Minigame;

/// A finger that taps the middle of the screen, with ripples around it.
class TapHint : public GameObject {
public:
    TapHint(Group& parent, const Minigame& game);

    void anim();
    void stop_anim() { destroy(); }

private:
    void ripple(std::size_t index);

    std::array<Node*, 4> circles_{};  // from the inside out
    Node* hand_;
};

}  // namespace dovrana
