/*
 * Turns finished steps, solved puzzles and rubbing into progress, and starts the room's ending
 * when the line is full. Whole and half points go through score, which ends the room only after
 * the fill has run. Rubs go through smearPoints, which moves the line at once and finishes on a
 * later call. The home button asks the same line whether the ending is near before it lets the
 * player leave.
 */
#include "rooms/lib_ui.hpp"

#include "clinic/popup_parts.hpp"
#include "rooms/room.hpp"

namespace dovrana {

ProgressLine::ProgressLine(Group& parent, Room& room, int actions)
    : ProgressStrip(parent, room.context(), actions), room_(room) {}

void ProgressLine::removePoints() {
    if (!is_empty()) advance(-1, 500ms);
}

// Rubs add up in their slot until it holds a whole step, and the rub that gets it there does
// nothing more. The next call ends the room if the line is full, and otherwise runs the slot's
// callback, so the slot that completes the line gets the ending in place of its callback.
void ProgressLine::smearPoints(float distance, int slot) {
    if (!room_.is_open()) return;
    constexpr double rubbing_per_unit = 30;
    double& filled = smear_distance_[slot];
    if (filled < 1) {
        const double steps = distance / rubbing_per_unit / step;
        filled += steps;
        advance(steps, 0ms);
    } else if (is_full()) {
        room_.onComplete();
    } else if (callback[slot]) {
        callback[slot]();
    }
}

bool ProgressLine::is_finishing() const {
    return points_expected_ ? is_full_after(1) : is_full() && growing_.running();
}

void ProgressLine::score(double steps, Duration time) {
    // Cleared before the early return, so the awaited point is settled even if the room has closed
    // or the line is full.
    points_expected_ = false;
    if (!room_.is_open() || is_full()) return;
    growing_ = advance(steps, time).then([this] {
        if (is_full()) room_.onComplete();
    });
}

HomeButton::HomeButton(Group& parent, Room& room, Vec2 place)
    : GameObject(parent, room.context()), room_(room) {
    move_to(place);
    new_image(ui_picture("button_reception.png"), {47, 47}).anchor.x = 0;
    // A star that is as good as won must not be lost.
    const auto may_leave = [&room] {
        return room.is_open() && !room.progress_bar().is_finishing();
    };
    on_grab(*this, {.accept = may_leave,
                    .began =
                        [this](const Touch&) {
                            sounds().buttonSound();
                            room_.rndSad = false;
                        },
                    .released =
                        [this, may_leave](const Touch&) {
                            // Asked again on release, because the room may have closed or begun to
                            // finish while the finger was down.
                            if (may_leave()) room_.abandon_treatment();
                        }});
}

void HomeButton::hide() {
    cancel_transition();
    alpha = 0;
}

void HomeButton::show() {
    if (room_.is_open()) tween(main_transition, *this, {.alpha = 1}, 300ms);
}

NextButton::NextButton(Group& parent, Room& room, Vec2 place) : GameObject(parent, room.context()) {
    add_dimming(*this, *this, content_center);
    Image& button = new_image(ui_picture("nutton_next.png"), {56, 56}, place + Vec2{0, 120});
    tween(button, {.y = place.y}, 600ms, easing::in_out_quad);
    const auto proceed = [this, &room] {
        visible = false;
        room.show_win_card();
    };
    on_grab(button, {.released = [this, &button, proceed](const Touch&) {
                // One tap is enough: a second one during the bounce would ask for the win card
                // again.
                button.listening = false;
                sounds().buttonSound();
                ui_effects().house_bounce(button, bounce_times::slow, {.callback = proceed});
            }});
}

}  // namespace dovrana
