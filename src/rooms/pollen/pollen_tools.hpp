/*
 * Declares the cream, the syrup and the flannel of the pollen room. Each keeps a reference to the
 * PollenRoom and records its cure there, so the room must outlive its tools.
 */
#pragma once

#include "rooms/flannel.hpp"
#include "rooms/ointment.hpp"
#include "rooms/pollen/pollen_room.hpp"

namespace dovrana {

// Shows a small picture on the shelf and a big one in the hand, and fades between the two on
// pick-up and return.
class Cream : public Ointment {
public:
    Cream(Group& parent, PollenRoom& room);

private:
    void on_pick_up(const Touch&) override;
    void on_let_go() override { room_.queue({resting()}); }
    void on_return() override { cross_fade(hand_look_, shelf_look_); }
    void on_body() override;
    void on_placed() override;
    void on_rubbed_in() override;

    void cross_fade(Node& from, Node& to);

    PollenRoom& room_;
    Image& shelf_look_;
    Image& hand_look_;
    Playback loop_;
};

/// Tipped anywhere above the patient's chin, it lets three drops fall on the tongue.
class Syrup : public Tool {
public:
    Syrup(Group& parent, PollenRoom& room);

    bool is_needed() const override { return !room_.syrup_cured; }
    void work() override;

private:
    void on_pick_up(const Touch&) override { tween(cap_, {.scale = speck}, 100ms); }
    void on_return() override;

    void drop_drop(int number = 1);
    void cancel_drop();

    PollenRoom& room_;
    // The pictures are added in the order of these fields, whatever the order of the constructor's
    // list, so moving a field changes the order of the layers.
    Image& drop_;
    Image& body_;
    Image& cap_;
    bool drop_active_ = false;
};

/// Held to the nose, the patient blows into it.
class NoseFlannel : public Flannel {
public:
    NoseFlannel(Group& parent, PollenRoom& room);

    bool is_needed() const override { return !room_.nose_cured; }
    void work() override;

private:
    PollenRoom& room_;
    bool nose_active_ = false;
};

}  // namespace dovrana
