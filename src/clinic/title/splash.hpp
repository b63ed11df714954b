#pragma once

#include "clinic/clinic.hpp"
#include "clinic/patient.hpp"
#include "toolkit/game_scene.hpp"

namespace dovrana {

/// The older title scene, which nothing leads to. It stays loaded once it has been shown.
class SplashScene : public GameScene {
public:
    SplashScene(Group& parent, Clinic& clinic);

protected:
    void on_show(Phase phase) override;
    void on_hide(Phase phase) override;

private:
    Patient& new_patient(const Clinic& clinic);
    void update_patient2();
    void start(Node& pressed);

    Handle<Patient> patient_;
    Handle<Node> play_button_;
    TaskHandle updating_;
    bool ready_ = false;
};

}  // namespace dovrana
