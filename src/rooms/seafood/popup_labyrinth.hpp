#pragma once

#include "rooms/puzzle.hpp"
#include "rooms/seafood/maze.hpp"

namespace dovrana {

/// The seafood room's puzzle: lead the pill down the corridor without touching a wall.
class MazePopup : public Puzzle {
public:
    MazePopup(Group& parent, Room& room, Callback solved);

    bool takes_back_key() const override { return !back_pressed_; }
    void hide_btn() override;

protected:
    void on_opened() override;
    void hide() override;

private:
    void add_colon();
    void add_pill();
    void put_pill_at_start() { pill_.move_to(tiles_.front().center + Vec2{0, 5}); }
    void drag(Vec2 finger);
    void wall_collision();
    void fallOut();

    Callback solved_;
    std::vector<MazeTile> tiles_;
    std::size_t tiles_shown_ = 0;  // the rest is still wall
    Group& pill_;
    Image& glow_;
    Image& pill_img_;
    Vec2 move_offset_;  // from the finger to the pill
    float start_offset_y_ = 0;
    bool back_pressed_ = false;
};

}  // namespace dovrana
