/*
 * Plays a puzzle's opening and closing. The constructor starts a chain in which the room dims, the
 * panel grows, on_opened runs, the close button grows and only then listens. A press makes the
 * button bounce and then calls the subclass's hide. The closing itself is fade_out, which sets
 * closing_ for good.
 */
#include "rooms/puzzle.hpp"

#include "rooms/room.hpp"

namespace dovrana {

Puzzle::Puzzle(Group& parent, Room& room, const PuzzleSpec& spec)
    : GameObject(parent, room.context()),
      dimming_(add_dimming(*this, *this, {0, -banner_shift(context())})),
      card_(new_group()),
      back_(card_.new_group()),
      middle_(card_.new_group()),
      front_(card_.new_group()),
      room_(room),
      spec_(spec),
      btn_home_(front_.new_image(ui_picture("button_x_exit.png"), {40, 40}, {133, -180})) {
    move_to(content_center + Vec2{0, banner_shift(context())});
    btn_home_.set_scale(speck);
    open();
}

// The pure virtual on_opened is called at the end of a tween and not directly from here, because
// the subclass is not yet constructed while this runs.
void Puzzle::open() {
    Group& panel = back_.new_group();
    panel.new_image(picture(spec_.panel), spec_.panel_size);
    panel.set_scale(speck);
    tween("dimScreen", dimming_, {.alpha = 0.5f}, spec_.dim_time).then([this, &panel] {
        sounds().play_sound("pip_show");
        tween("showPopup", panel, {.scale = 1}, spec_.grow_time, easing::out_back).then([this] {
            on_opened();
            tween("showBtnHome", btn_home_, {.scale = 1}, 250ms, easing::out_elastic).then([this] {
                listen_to_close_button();
            });
        });
    });
}

void Puzzle::listen_to_close_button() {
    on_grab(btn_home_, {.accept = [this] { return !closing_; },
                        .began =
                            [this](const Touch&) {
                                if (spec_.clicks_on_press) sounds().buttonSound();
                            },
                        .released =
                            [this](const Touch&) {
                                if (!spec_.clicks_on_press) sounds().buttonSound();
                                // Starting over would let eager taps put the closing off for ever.
                                if (btn_home_.transitions["bounce"].running()) return;
                                // With closes_at_first_press false the button keeps listening: a
                                // tap during the bounce can still click, but gets no further than
                                // the check above.
                                btn_home_.listening = !spec_.closes_at_first_press;
                                on_close_pressed();
                                ui_effects().house_bounce(btn_home_, bounce_times::slow,
                                                          {.callback = [this] { hide(); }});
                            }});
}

bool Puzzle::fade_out(Callback faded) {
    // A second call returns here, and its callback is dropped without running.
    if (std::exchange(closing_, true)) return false;
    room_.patient().popup_active = false;
    // A finger that holds something inside the puzzle loses it, so that no drag goes on during the
    // fade.
    if (Node* holder = engine().stage.focus(); holder && contains(*holder)) holder->release_focus();
    tween("hide1", *this, {.alpha = 0}, 600ms).then(faded ? std::move(faded) : [this] {
        destroy();
    });
    return true;
}

std::string Puzzle::picture(std::string_view name) const {
    return "images/" + std::string(spec_.folder) + "/" + std::string(name);
}

}  // namespace dovrana
