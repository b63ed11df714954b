#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class ButterflyGame;

/// A swaying flower of random kind and height, with its blossom on its origin.
class MeadowFlower : public GameObject {
public:
    MeadowFlower(Group& parent, ButterflyGame& game, float start_x);

    /// Gives the butterfly its pollen, the first time only. The blossom stays on the screen.
    void remove_blossom();

private:
    ButterflyGame& game_;
    bool collided_ = false;
};

/// The leaves and the two flowers that drift by from right to left, and come round again.
class Meadow : public GameObject {
public:
    Meadow(Group& parent, ButterflyGame& game);

    void remove_flowers();

private:
    void scroll();

    ButterflyGame& game_;
    Group& back_;
    std::vector<Handle<Node>> leaves_;
    std::array<Handle<MeadowFlower>, 2> flowers_;
};

}  // namespace dovrana
