#pragma once

#include "clinic/popup_parts.hpp"

namespace dovrana {

class Room;

struct PuzzleSpec {
    std::string_view folder;  // of its pictures, below "images/"
    std::string_view panel;
    Size panel_size;
    Duration dim_time;
    Duration grow_time = 500ms;
    bool clicks_on_press = false;        // the close button sounds as the finger goes down, not up
    bool closes_at_first_press = false;  // the close button then stops listening
};

/// The frame of a room's puzzle: the room dims, a panel pops up and then its close button, and at
/// the end all fades away. Its origin is the middle of the panel.
class Puzzle : public GameObject {
public:
    Puzzle(Group& parent, Room& room, const PuzzleSpec& spec);

    /// While true the back key is for `hide_btn`, and not for the room.
    virtual bool takes_back_key() const { return true; }

    /// Presses the close button, which does nothing until that has popped up.
    virtual void hide_btn() { btn_home_.tap(); }

protected:
    /// The panel has reached its full size.
    virtual void on_opened() = 0;

    /// The close button has been let go; `hide` follows when it has bounced.
    virtual void on_close_pressed() {}

    /// What the close button does.
    virtual void hide() = 0;

    /// Gives the patient its voice back and fades out in 600 ms. Then `faded` runs, which destroys
    /// the puzzle sooner or later; without one it is destroyed at once. False, and nothing happens,
    /// when it is closing already: the first outcome wins.
    bool fade_out(Callback faded = {});
    bool is_closing() const { return closing_; }

    std::string picture(std::string_view name) const;
    Room& room() const { return room_; }
    Image& btn_home() const { return btn_home_; }

    Rectangle& dimming_;
    Group& card_;  // holds the three layers below, and any that a puzzle adds above them
    Group& back_;  // has the panel
    Group& middle_;
    Group& front_;  // has the close button

private:
    void open();
    void listen_to_close_button();

    Room& room_;
    PuzzleSpec spec_;
    Image& btn_home_;
    bool closing_ = false;
};

}  // namespace dovrana
