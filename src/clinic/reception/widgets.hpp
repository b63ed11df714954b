#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class Reception;

class Door : public GameObject {
public:
    Door(Group& parent, Reception& reception, int door_index, Vec2 place);

    const int icon;  // its `door_index`
    bool vacation = false;

    /// Hangs the out-of-office sign on it.
    void add_vacation();
};

/// Shows the icon of the room that the patient needs. Touching it is as good as touching the door.
class SpeechBubble : public GameObject {
public:
    SpeechBubble(Group& parent, Reception& reception, int door_index, Vec2 place);

    const int icon;
    bool touched_once = false;

    void show();
    void bounce();

private:
    void follow(const Touch& touch);

    Reception& reception_;
    Group& front_;
};

class ReceptionHomeButton : public GameObject {
public:
    ReceptionHomeButton(Group& parent, Reception& reception, Vec2 place);

    void bounce();

private:
    Group& front_;
};

}  // namespace dovrana
