/*
 * Turns finger strokes over the patient into progress, a fading rash and the patient's spreading
 * animations. A grab starts a stroke, each move adds its distance, and the release ends it and
 * brings the guiding hand back. The rash and the progress line are fed by the same distance but
 * counted separately.
 */
#include "rooms/spreading_area.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

constexpr Zone body{.x = {-100, 100}, .y = {-370, 30}};
constexpr float rubbing_to_fade = 2000;

Script spreading() {
    return {{"spreading_start"}, {"spreading_1"}, {"spreading_2"}, {"spreading_end"}};
}

Script spreading_end() {
    return {{"spreading_end"}, resting()};
}

}  // namespace

SpreadingArea::SpreadingArea(Group& parent, Room& room, const SpreadingSpec& spec)
    : GameObject(parent, room.context()),
      room_(room),
      spec_(spec),
      hand_(new_image("images/doctors_office/hand.png", {40, 55}, content_center)) {
    // Anchored at its lower edge, 30 below the feet, so a larger height reaches further up.
    new_rect({200, spec.height}, colors::clear, room.feet() + Vec2{0, body.y.to}).anchor.y = 1;
    on_grab(*this, {.began = [this](const Touch& touch) { begin_stroke(touch.position); },
                    .moved = [this](const Touch& touch) { rub(touch.position); },
                    .released = [this](const Touch&) { end_stroke(); }});
    hint();
}

void SpreadingArea::on_destroy() {
    // The area can vanish in the middle of a stroke, when end_stroke() no longer comes to clear
    // this.
    room_.smearing = false;
}

void SpreadingArea::hint() {
    // Puts the hand back at the centre, so that every round, and a restart after a stroke, begins
    // from the same place.
    stop_hint();
    hand_.visible = true;
    tween_steps(*this, "hint", hand_, {{{.y = center_y + 150}, 2000ms}, {{.y = center_y}, 2000ms}},
                [this] { hint(); });
}

void SpreadingArea::stop_hint() {
    cancel_transition("hint");
    hand_.visible = false;
    hand_.move_to(content_center);
}

void SpreadingArea::begin_stroke(Vec2 finger) {
    room_.smearing = true;
    room_.log("smearing began");
    if (spec_.touch_stops_hint) stop_hint();
    last_point_ = finger;
    room_.act(spreading());
}

void SpreadingArea::rub(Vec2 finger) {
    if (!room_.in_zone(finger, body)) {
        // Clearing the flag queues the ending once, not at every move outside, and lets the
        // animations start again when the finger comes back.
        if (std::exchange(started_, false)) room_.act(spreading_end());
        return;
    }

    const float way = distance(std::exchange(last_point_, finger), finger);
    if (way > least_rub) stop_hint();
    room_.progress_bar().smearPoints(way, slot);
    // The points may have filled the slot, and its callback removes this area; nothing below may
    // run then.
    if (!alive()) return;

    // The opacity comes from the distance before this move: after 500 it is 0.75. From 2000 on the
    // rash is left alone and the patient only gets the resting animation queued.
    if (rubbed_ < rubbing_to_fade) {
        (room_.patient().*spec_.fade_rash)(1 - rubbed_ / rubbing_to_fade);
        rubbed_ += way;
        if (std::exchange(started_, true)) return;
        room_.act(spreading());
    }
    room_.queue({resting()});
}

void SpreadingArea::end_stroke() {
    room_.act(spreading_end());
    room_.smearing = false;
    if (spec_.each_stroke_starts_anew) started_ = false;
    hint();
}

}  // namespace dovrana
