#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class Room;

/// The alpha of a look that a tool does not show at present. It takes no touches either.
inline constexpr float unseen = 0.001f;

struct ToolSpec {
    std::string_view key;
    Vec2 shelf;
    float rest_scale = 0.85f;
    float lift = 0;  // how far above the finger it hangs; with none it stays as it was grabbed
    Duration lift_time = 100ms;
    float held_scale = 1;
    float held_rotation = 0;
    Duration glide_time = 100ms;  // back to the shelf
    bool draws_eyes = false;      // the patient watches it
    bool raises_ui = false;       // besides the room's layer "tools"
    bool jumps_home = false;      // at the ending it does not glide
    bool queues_rest = false;     // for the patient, whenever it is taken and whenever it returns
    std::string_view grab_line;   // for the debug log

    // The bounce of the idle prompt.
    std::array<float, 5> prompt_scales{1.2f, 0.9f, 1.1f, 0.95f, 0.85f};
    bool listens_in_prompt = false;
};

/// Waits on a shelf, is carried by the finger, works where it is held to the right place, and goes
/// back. A tool of a room is its spec, its pictures, and those hooks in which it differs.
class Tool : public GameObject {
public:
    Tool(Group& parent, Room& room, const ToolSpec& tool_spec);

    const ToolSpec spec;

    /// Whether the idle prompt should point it out.
    virtual bool is_needed() const = 0;

    /// Called every frame while it is in hand.
    virtual void work() {}

    /// Ends what it is doing and glides home; with `jump` it is there at once.
    void returnToShelf(bool jump = false);

    void disableTouch() { listening = false; }

    /// Does nothing in a room that has been finished or is being left.
    void enableTouch();

    /// Bounces, to catch the player's eye.
    void prompt();

    Vec2 finger_offset() const { return offset_; }

protected:
    // In the order in which they come.
    virtual void on_pick_up(const Touch&) {}
    virtual void on_drag(Vec2 place) { move_to(place); }
    virtual void on_let_go() {}  // by the finger; the return follows
    virtual void on_return() {}  // for any reason, also when it is on its shelf already
    virtual void on_arrival() {}

    virtual bool draws_eyes() const { return spec.draws_eyes; }
    virtual bool follows_finger() const { return true; }
    virtual TweenGoal shelf_pose() const;

    /// Takes the tool out of the finger's hands for a step that runs by itself. It stays in hand,
    /// and every touch is ignored, until it returns.
    void take_over();

    /// The same, and puts it at a place measured from the patient's feet.
    void take_over(Vec2 from_feet);

    /// The owner for whatever must end when the tool returns: the tweens and timers of a step that
    /// runs by itself, and looping sounds.
    Group& action();

    /// Adds a picture from the room's folder.
    Image& add_picture(std::string_view name, Size size, Vec2 place = {});

    Room& room() const { return room_; }

    Vec2 offset_;  // from the tool to the finger

private:
    void pick_up(const Touch& touch);
    void arrive();

    Room& room_;
    Handle<Group> action_;
};

}  // namespace dovrana
