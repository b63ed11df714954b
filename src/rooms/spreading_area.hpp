#pragma once

#include "clinic/patient.hpp"

namespace dovrana {

class Room;

struct SpreadingSpec {
    float height;
    void (Patient::*fade_rash)(float opacity);
    bool touch_stops_hint = false;         // otherwise the finger has to move first
    bool each_stroke_starts_anew = false;  // the patient's animations, at its first move
};

/// Lies unseen over the patient while an ointment waits to be rubbed in, with a hand that shows
/// how. The rubbing fills a slot of the progress line, whose callback removes the area.
class SpreadingArea : public GameObject {
public:
    static constexpr int slot = 1;

    SpreadingArea(Group& parent, Room& room, const SpreadingSpec& spec);

    void disableTouch() { listening = false; }

private:
    void on_destroy() override;

    void hint();
    void stop_hint();
    void begin_stroke(Vec2 finger);
    void rub(Vec2 finger);
    void end_stroke();

    Room& room_;
    SpreadingSpec spec_;
    Image& hand_;
    Vec2 last_point_;
    float rubbed_ = 0;
    bool started_ = false;  // the patient's spreading animations are queued
};

}  // namespace dovrana
