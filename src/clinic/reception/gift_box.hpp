#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class Reception;

/// The daily gift. Its first opening hands out three stars; later ones only lift the lid.
class GiftBox : public GameObject {
public:
    GiftBox(Group& parent, Reception& reception, Vec2 place);

    /// Makes the lid wiggle now and then, until the box is touched.
    void bounce();

private:
    void open();
    void hand_out_stars();
    void send_star();
    void close();

    Reception& reception_;
    Group& back_;
    Group& middle_;  // the stars rise here, inside the box
    Group& front_;
    Group& lid_;
    bool active_ = false;
    bool emptied_ = false;
    int stars_landed_ = 0;
};

}  // namespace dovrana
