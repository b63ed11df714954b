#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class ButterflyGame;

/// The player's butterfly. It only ever moves up and down: it is the meadow that goes by.
class Butterfly : public GameObject {
public:
    Butterfly(Group& parent, ButterflyGame& game);

    void lift();
    void take_pollen();

    /// What the frog's tongue does. The wings beat fast until `calm_down`.
    void knock();
    void calm_down();

    void hold_still();

    void blink();

    /// A slow sway, or else a quick wiggle.
    void shake(bool sway);
    void cancel_shake();

private:
    void flap(int sequence);
    Emitter& dust();

    ButterflyGame& game_;
    const int wing_variant_;
    Group& front_;
    Sprite& sprite_;
    Handle<Body> body_;
};

}  // namespace dovrana
