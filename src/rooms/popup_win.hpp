#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class Room;

/// Praises the player and waits for a tap anywhere, which earns the star and ends the visit.
class WinPopup : public GameObject {
public:
    WinPopup(Group& parent, Room& game_ref);

    /// For the back key.
    void press_close_button() { close_button_->tap(); }

    /// Fades the card away. There is no leaving without the star, so it is credited first.
    void hide();

protected:
    void on_destroy() override { engine().particles.clean_up(); }

private:
    void furnish();
    void pop_up();
    void throw_confetti();
    void listen(Node& node);
    void credit_star(Callback landed);

    Room& game_ref_;
    Rectangle& dimming_;
    Rectangle& tap_area_;
    Group& middle_;
    Group& button_;
    Group& front_;
    Handle<Node> close_button_;
    bool tapped_ = false;
    bool star_given_ = false;
};

}  // namespace dovrana
