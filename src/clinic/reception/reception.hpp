#pragma once

#include "clinic/idle_clock.hpp"
#include "clinic/patient.hpp"
#include "clinic/reception/doors.hpp"
#include "clinic/reception/widgets.hpp"
#include "clinic/star_counter.hpp"
#include "toolkit/game_scene.hpp"

namespace dovrana {

/// One visit to the hub: a patient asks for a room, and the player opens its door.
class Reception : public GameObject {
public:
    Reception(Group& parent, GameScene& scene, Clinic& clinic);

    bool active = true;         // the bubble calls for attention until it has been touched
    bool stars_active = false;  // the gift box is at work, and nobody leaves
    bool enabled = false;

    Clinic& clinic() const { return clinic_; }
    StarCounter& star_counter() const { return *star_counter_; }
    Door& door(int door_index) const { return *doors_.at(door_index - 1); }

    /// A touch on a door: it opens, offers its doctor for stars, or is the wrong one.
    void knock(const Door& door);

    /// Sends the patient to the minigame behind the door.
    void send_in(int door_index);

    /// The patient walks off, and one who needs another room walks in.
    void next_patient();

    void onBackButtonPressed();

    /// Makes the above the scene's back action.
    void claim_back_key();

    void enable(bool flag) { enabled = flag; }

protected:
    void on_destroy() override;

private:
    void furnish();
    /// The child drawn already, if any, or else one drawn now.
    void bring_in_patient(float start_x, std::optional<PatientLook> arriving = {});
    void greet();
    void add_bubble(float bubble_y);
    void start_idle_clock();
    void tick();
    void set_doors_listening(bool flag);

    GameScene& scene_;
    Clinic& clinic_;
    Group& back_;
    Group& middle_;
    Group& front_;
    Group& star_counter_layer_;
    std::array<Handle<Door>, door_count> doors_;
    Handle<Node> home_button_;
    Handle<SpeechBubble> bubble_;
    Handle<Patient> patient_;
    Handle<StarCounter> star_counter_;
    int out_of_office_ = 1;
    int suggestion_ = 1;  // the door that the patient needs
    IdleClock idle_clock_{9s};
    TaskHandle ticking_;
};

class ReceptionScene : public GameScene {
public:
    ReceptionScene(Group& parent, Clinic& clinic);

protected:
    void on_show(Phase phase) override;
    void on_hide(Phase phase) override;
};

}  // namespace dovrana
