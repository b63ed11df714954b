/*
 * Builds the maze tile by tile and lets the finger lead the pill through it. on_opened shows the
 * pill and starts the timer for add_colon, which makes one more of tiles_ passable each time.
 * Every move goes through drag, which sends the pill back by wall_collision, ends the puzzle by
 * fallOut, or just leaves the pill where it has come.
 */
#include "rooms/seafood/popup_labyrinth.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

constexpr PuzzleSpec spec{.folder = "labyrinth_pop_up",
                          .panel = "pop_up_labyrinth.png",
                          .panel_size = {325, 428},
                          .dim_time = 1500ms};

constexpr float most_creep = 50;

}  // namespace

MazePopup::MazePopup(Group& parent, Room& room, Callback solved)
    : Puzzle(parent, room, spec),
      solved_(std::move(solved)),
      tiles_(maze_tiles(random().between(1, maze_count))),
      pill_(new_group()),
      glow_(pill_.new_image(picture("glowe.png"), {40, 40})),
      pill_img_(pill_.new_image(picture("pill.png"), {20, 31})) {
    pill_.visible = false;
    pill_img_.set_scale(0.6f);
    glow_.alpha = 0;
    glow_.hit_testable = true;  // the pill alone is smaller than a fingertip
}

void MazePopup::hide_btn() {
    // Until the button has its full size, the back key does nothing and stays with the puzzle.
    // After a press that counts, takes_back_key turns false and the next one goes to the room.
    if (btn_home().scale_x != 1) return;
    Puzzle::hide_btn();
    back_pressed_ = true;
}

void MazePopup::on_opened() {
    add_pill();
    sounds().play_sound("colon_build_01");
    every("show_t", 30ms, static_cast<int>(tiles_.size()), [this] { add_colon(); });
}

void MazePopup::add_colon() {
    // The tile is passable from this moment, though its picture has yet to grow.
    const MazeTile& tile = tiles_.at(tiles_shown_++);
    const float facing = tile.mirrored ? -1 : 1;
    Image& image =
        back_.new_image(picture(numbered("colon", tile.kind) + ".png"), {46, 46}, tile.center);
    image.scale_x = 0.01f * facing;
    image.scale_y = 0.01f;
    tween("spwn", image, {.scale_x = facing, .scale_y = 1}, 100ms);
}

void MazePopup::add_pill() {
    pill_.visible = true;
    put_pill_at_start();
    on_grab(pill_, {.began =
                        [this](const Touch& touch) {
                            move_offset_ = pill_.position() - to_local(touch.position);
                            start_offset_y_ = move_offset_.y;
                        },
                    .moved = [this](const Touch& touch) { drag(to_local(touch.position)); }});
}

void MazePopup::drag(Vec2 finger) {
    // On its way down the pill lags behind, until the finger no longer hides it.
    const float creep = start_offset_y_ - move_offset_.y;
    const float descent = finger.y + move_offset_.y - pill_.y;
    // With creep at 0, a descent of 10 takes 8 off the offset and the pill sinks by 2; with creep
    // at 40 it takes 4 and the pill sinks by 6. Once creep reaches 50 the pill follows in full, as
    // it does upwards and sideways from the start.
    if (creep < most_creep && descent > 0) move_offset_.y -= descent * (0.8f - creep / 100);
    pill_.move_to(finger + move_offset_);

    if (!is_in_corridor(pill_.position(), std::span(tiles_).first(tiles_shown_))) {
        wall_collision();
    } else if (is_at_exit(pill_.position(), tiles_.back())) {
        fallOut();
    }
}

void MazePopup::wall_collision() {
    pill_.release_focus();
    sounds().play_sound("colon_fail");
    pill_img_.visible = false;
    glow_.alpha = 0.3f;
    glow_.set_scale(0.01f);
    tween_steps(*this, "glow", glow_,
                {{{.scale = 0.5f, .alpha = 1}, 300ms, easing::in_sine},
                 {{.scale = 1, .alpha = 0}, 300ms, easing::out_sine}},
                [this] {
                    put_pill_at_start();
                    pill_img_.visible = true;
                });
}

void MazePopup::fallOut() {
    pill_.release_focus();
    pill_.listening = false;
    // The pill can be grabbed again while the glow of a collision still runs, and the end of that
    // glow would put the falling pill back at the start.
    cancel_transition("glow");
    glow_.alpha = 0;
    pill_img_.visible = true;
    sounds().play_sound("success");
    room().patient().popup_active = false;
    room().progress_bar().expect_points();
    context().lib_particles.big_burst(front_, {}, 50);
    tween("fall", pill_, {.y = visible_area().bottom + 50 - y}, 600ms).then([this] {
        // This only starts the fade, so the puzzle still exists when solved_ runs. If the close
        // button has started it already, hide returns at once and solved_ runs all the same.
        hide();
        solved_();
    });
}

void MazePopup::hide() {
    if (!fade_out()) return;
    context().lib_particles.stars({.destroy = true});
    pill_.listening = false;
}

}  // namespace dovrana
