#pragma once

#include "rooms/dabs.hpp"
#include "rooms/flannel.hpp"
#include "rooms/peanut/peanut_room.hpp"
#include "rooms/pump.hpp"

namespace dovrana {

class AsthmaPump : public Pump {
public:
    AsthmaPump(Group& parent, PeanutRoom& room);

    bool is_needed() const override { return !room_.nose_cured; }

private:
    void on_pick_up(const Touch&) override;
    void on_let_go() override;
    void on_stroke(int given) override;
    void on_puff() override { sounds().play_sound("pump_breath_23"); }
    void on_cured() override { room_.nose_cured = true; }

    PeanutRoom& room_;
};

/// Wipes the food and the stains off the face.
class FaceFlannel : public Flannel {
public:
    FaceFlannel(Group& parent, PeanutRoom& room);

    bool is_needed() const override { return !room_.stains_cured; }
    void work() override;

private:
    void on_pick_up(const Touch& touch) override;
    void finish();

    PeanutRoom& room_;
    Vec2 last_point_;
    float stainsAlpha_ = 1;
    Playback sound_;
};

/// Opens the colour puzzle until that is solved, and then rubs the rash away.
class Lotion : public Tool {
public:
    Lotion(Group& parent, PeanutRoom& room);

    bool is_needed() const override { return !room_.rash_cured; }
    void work() override;
    void setColor(Color color);

private:
    bool draws_eyes() const override { return room_.popup_completed; }
    bool follows_finger() const override { return room_.popup_completed; }
    void on_pick_up(const Touch&) override;
    void on_let_go() override;
    void finish();

    PeanutRoom& room_;
    Image& l_back_;
    Dabs dabs_;
    Vec2 last_point_;
    float distance_ = 1500;  // of rubbing, until the rash has faded
    Playback sound_;
};

}  // namespace dovrana
