/*
 * Sets up the meadow, butterfly and frog on their layers and turns taps into lifts. Every frame
 * compares the engine's clock with the last tap that gave a lift, and the frog licks when the
 * player has waited too long. The particle engine is reset both on entry and when the scene is
 * destroyed, so no emitter is carried from one game to the next.
 */
#include "minigames/butterfly/butterfly_game.hpp"

#include "minigames/butterfly/butterfly.hpp"
#include "minigames/butterfly/frog.hpp"
#include "minigames/butterfly/meadow.hpp"
#include "minigames/butterfly/tap_hint.hpp"

namespace dovrana {
namespace {

constexpr float unseen = 0.001f;
constexpr float headroom = 75;  // this near the top, a tap gives no lift
constexpr Duration frog_patience = 5s;

void reset_particles(Engine& engine) {
    engine.particles.clean_up();
    engine.particles.start_auto_update();
}

}  // namespace

ButterflyGame::ButterflyGame(Group& parent, Context& context)
    : Minigame(parent, context, game_spec) {
    // Before the butterfly is made, as its constructor creates the dust emitter that a later reset
    // would clear.
    reset_particles(engine());
    engine().physics.start();

    layer("back").new_image(picture("bg_flappy_butterfly.png"), background_size, content_center);
    meadow_ = layer("back").add<Meadow>(*this);
    butterfly_ = layer("front").add<Butterfly>(*this);
    add_floor();
    add_controls(layer("front"));
    add_tap_area();
    frog_ = layer("middle").add<Frog>(*this);
    sounds().play_loop(*this, "pollen_amb");
    hint_ = add<TapHint>(*this);
    hint_->anim();
    on_frame([this] { run_frog_clock(); });
}

void ButterflyGame::on_scene_destroyed(Engine& engine) {
    reset_particles(engine);
}

void ButterflyGame::add_floor() {
    const Size size{visible_area().width(), 5};
    Node& floor = layer("front").new_rect(size, colors::white, {center_x, center_y + 100});
    floor.alpha = unseen;
    engine().physics.add_rectangle(floor, size, {.friction = 0.3f, .bounce = 0.01f});
}

void ButterflyGame::add_tap_area() {
    Node& fly_rect = layer("fly").new_rect(visible_area().size(), colors::white, content_center);
    fly_rect.alpha = unseen;
    fly_rect.hit_testable = true;
    fly_rect.touched.connect(*this, [this](const Touch& touch) {
        if (touch.began()) on_tap(touch);
    });
}

void ButterflyGame::on_tap(const Touch& touch) {
    log("bg touch");
    if (hint_) hint_->stop_anim();
    // Comes before the headroom check, so a tap near the top still cancels a lick, though it
    // neither lifts nor restarts the frog's wait.
    if (frog_->frog_danger()) frog_->cancel_lick();
    if (butterfly_->y <= visible_area().top + headroom) return;
    last_tap_time_ = touch.time;
    log("last touch time " + std::to_string(to_seconds(touch.time)));
    butterfly_->lift();
}

void ButterflyGame::run_frog_clock() {
    const Clock& clock = engine().clock;
    // The first frame counts as a tap, so the wait starts there.
    if (!last_tap_time_) last_tap_time_ = clock.now();
    if (!is_running() || !clock.has_reached(*last_tap_time_ + frog_patience)) return;
    frog_->lick();
    // Without taps the licks repeat: after a tap at 12 s they come at about 17 s and 22 s.
    last_tap_time_ = clock.now();
}

void ButterflyGame::on_full() {
    engine().physics.pause();
    meadow_->remove_flowers();
    butterfly_->hold_still();
}

}  // namespace dovrana
