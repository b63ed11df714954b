#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// A bee that flies to the right and back for ever, as in the room and in its puzzle.
class Bee : public GameObject {
public:
    Bee(Group& parent, Context& context, Vec2 place);

    /// With `reset` it first turns to face right.
    void fly(bool reset = false);
    void stop_fly();

protected:
    static constexpr std::string_view flight = "flight";

    Sprite& sprite_;
    bool flies_right_ = true;

private:
    void fly_leg(bool right);
};

/// The bee that buzzes about the room until the puzzle is solved, and flees from the finger.
class RoomBee : public Bee {
public:
    RoomBee(Group& parent, Context& context);

    /// Flies off the screen for good.
    void get_lost();
    void disableTouch() { listening = false; }

private:
    void hit();

    Playback bee_sound_;
};

/// Slides down its thread, over and over.
class Spider : public GameObject {
public:
    Spider(Group& parent, Context& context, Vec2 place);

    void stop();
    void hide_line() { line_.visible = false; }

private:
    void descend();

    Line& line_;
    Sprite& sprite_;
};

}  // namespace dovrana
