#pragma once

#include "minigames/minigame.hpp"

namespace dovrana {

/// One of the three shelves, and how everything on it moves.
struct Shelf {
    int number;         // from 1, at the top
    float dir;          // 1 to the right, -1 to the left
    float shelf_speed;  // units per thirtieth of a second
};

/// A jar or a hive. It hides when its burst has played, and travels on unseen.
class ShelfTarget : public GameObject {
public:
    const Shelf shelf;

    bool is_hit_by(Vec2 ball) const;

    /// A target that is still bursting starts over, and counts again.
    virtual void explode() = 0;

protected:
    ShelfTarget(Group& parent, Minigame& game, const Shelf& on, Vec2 place, Sheet sheet,
                std::vector<Sequence> sequences);

    void burst();

    Minigame& game_;

private:
    void sprite_listener() { visible = false; }

    Sprite& sprite_;
};

/// Adds a jar or a hive, with equal chance.
ShelfTarget& add_target(Group& parent, Minigame& game, const Shelf& shelf, float x);

}  // namespace dovrana
