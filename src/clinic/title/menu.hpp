#pragma once

#include "clinic/clinic.hpp"
#include "clinic/idle_clock.hpp"
#include "clinic/patient.hpp"
#include "toolkit/game_scene.hpp"

namespace dovrana {

/// The title menu: a patient, the logo and a play button, any of which leads to the reception.
class Menu : public GameObject {
public:
    Menu(Group& parent, Clinic& clinic);

    /// Whether the press was taken: it is not while another is under way.
    bool button_press();
    void button_game_bounce();

    /// Stops the patient's clock and destroys the patient.
    void dismiss_patient();

private:
    void add_patient();
    void add_privacy_link();
    void add_cross_promotion(const OnlineServices& services);
    void act_as_play_button(Node& node);

    Group& bg_;
    Group& interface_;
    Group& crosspromo_;
    Handle<Patient> patient_;
    Handle<Node> button_start_;
    IdleClock idle_clock_{9s, 0s};
    bool buttons_enabled_ = true;
};

class MenuScene : public GameScene {
public:
    MenuScene(Group& parent, Clinic& clinic);

protected:
    void on_show(Phase phase) override;
    void on_hide(Phase phase) override;

private:
    Clinic& clinic_;
    Menu& menu_;
};

}  // namespace dovrana
