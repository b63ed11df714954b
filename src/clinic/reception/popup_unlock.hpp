#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

class GameScene;
class Reception;

/// Offers to call the doctor of an out-of-office room back for three stars. While it is open it has
/// the scene's back key.
class VacationUnlockPopup : public GameObject {
public:
    static constexpr int price = 3;

    enum class Then { stay, go_to_room, send_away };

    VacationUnlockPopup(Group& parent, Reception& game_ref, GameScene& scene, int allergyID);

    void onBackButtonPressed() { close_button_->tap(); }

    /// Closes the popup, once.
    void hide(Then then = Then::stay);

private:
    void furnish();
    void listen(Node& button, Node& bouncing, Callback on_release, Callback action);
    void pay();

    Reception& game_ref_;
    GameScene& scene_;
    int allergyID_;
    Rectangle& dim_;
    Group& front_;
    Handle<Node> close_button_;
    bool closing_ = false;
};

}  // namespace dovrana
