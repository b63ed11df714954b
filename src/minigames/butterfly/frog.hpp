#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class ButterflyGame;

/// Lurks below the bottom right corner of the screen.
class Frog : public GameObject {
public:
    Frog(Group& parent, ButterflyGame& game);

    void show();
    void hide();

    /// Rises, takes aim and strikes, which costs a step. It never misses.
    void lick();
    void cancel_lick();

    /// From the start of a lick until the tongue is back or the lick is called off.
    bool frog_danger() const { return danger_; }

private:
    void strike();
    void catch_butterfly();

    ButterflyGame& game_;
    Group& back_;
    Group& front_;
    Node& tongue_;
    Node& pupil_;
    bool danger_ = false;
};

}  // namespace dovrana
