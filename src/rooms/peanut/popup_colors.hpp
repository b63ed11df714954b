#pragma once

#include "rooms/mixing_puzzle.hpp"

#include <set>

namespace dovrana {

/// The peanut room's puzzle: drop the colours of the equation into the bottle, in any order.
class ColorsPopup : public MixingPuzzle {
public:
    /// `solved` gets the mixed colour.
    ColorsPopup(Group& parent, Room& room, std::function<void(Color)> solved);

protected:
    void on_opened() override;
    void hide() override;
    void empty_bottle() override;

private:
    void spawn_drop(int color, float bottle_x);
    void judge(int color);
    void fillBottle(Color color);

    std::function<void(Color)> solved_;
    std::vector<int> ingredients_;
    Rectangle& liquid_;
    Handle<Node> slider_;
    std::set<int> colors_in_bottle_;  // the right ones
    int drops_ = 0;                   // right or wrong
};

}  // namespace dovrana
