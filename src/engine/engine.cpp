/*
 * Joins the services into one frame loop. The host passes in fingers, keys and application events,
 * and calls `advance`, which moves the clock, runs what depends on it and ends in `settle`, and
 * `paint`, which draws the root and then the overlay above it. Errors that the supervisor catches
 * come back to `report`. While suspended, fingers, keys and elapsed time are dropped, but
 * application events still go out.
 */
#include "engine/engine.hpp"

#include "platform/system.hpp"

#include <cmath>

namespace dovrana {

// Members are built in the order in which the header declares them, so a service must be declared
// after those it uses while it is built.
Engine::Engine(const Platform& host, std::uint64_t seed)
    : platform(host),
      screen{host.screen},
      supervisor([this](const UnhandledError& error) { report(error); }),
      random(seed),
      frame(supervisor, "a frame listener"),
      key(supervisor, "a key listener"),
      app_event(supervisor, "an application listener"),
      unhandledError(supervisor, "an error listener"),
      events(supervisor),
      timers(clock, supervisor),
      tweens(clock, supervisor),
      pictures(platform, screen.is_hd(), &costs),
      fonts(platform, pictures),
      skeletons(platform.files, &costs, platform.spare_threads > 0),
      audio(platform, clock, supervisor, &costs),
      network(platform, supervisor),
      particles(*this),
      stage(*this),
      scenes(*this),
      alerts(*this) {}

Engine::~Engine() {
    shut_down();
}

void Engine::on_finger(const FingerEvent& event) {
    if (!suspended_) stage.on_finger(event);
}

void Engine::on_key(const KeyEvent& event) {
    if (suspended_) return;
    if (event.key == "back") {
        // The answer is kept for the later phases of the same press. Otherwise the release of a
        // press that closed an alert could reach the key listeners, as no alert need be open by
        // then.
        if (event.phase == KeyPhase::down) back_closed_alert_ = alerts.answer(Alerts::dismissed);
        if (back_closed_alert_) return;
    }
    if (!alerts.open()) key.emit(event);
}

void Engine::on_app_event(AppEvent event) {
    if (event == AppEvent::suspend || event == AppEvent::resume) {
        // Fingers are ignored while suspended, so the end of a touch might not get through; the
        // touch is cancelled instead.
        stage.cancel_touch();
        suspended_ = event == AppEvent::suspend;
        audio.set_suspended(suspended_);
    }
    app_event.emit(event);
}

void Engine::advance(Duration elapsed) {
    if (suspended_) return;
    clock.tick(elapsed);
    audio.update();  // first, so that no sound is aged in the frame that starts it
    network.deliver_answers();
    timers.update();
    tweens.update();
    physics.update(clock.step());
    // Comes after timers, tweens and physics, so that listeners see what those have changed in
    // this frame.
    frame.emit();
    if (particles.auto_updating()) particles.update(clock.step());
    settle();
}

const DrawList& Engine::paint() {
    Painter painter(picture_, screen);
    stage.root.paint(painter);
    stage.overlay.paint(painter);
    if (shown) {
        const Transform to_pixels = screen.to_pixels();
        const Vec2 corner = to_pixels(shown->point(0, 0));
        const Vec2 far = to_pixels(shown->point(1, 1));
        // The edges are rounded and the size is their difference: 10.4 to 20.6 gives 10 and 21, so
        // a width of 11, where rounding 10.2 by itself would give 10.
        const auto pixel = [](float at) { return static_cast<int>(std::lround(at)); };
        picture_.shown = {pixel(corner.x), pixel(corner.y), pixel(far.x) - pixel(corner.x),
                          pixel(far.y) - pixel(corner.y)};
    }
    return picture_;
}

void Engine::settle() {
    scenes.update();
    const Costs::Span span(&costs, Cost::freeing);
    // Has to follow `scenes.update`, so that nodes destroyed there are freed in the same frame.
    stage.free_the_dead();
    // The scene that has just left is gone: what nothing expects, its pictures among them, goes
    // before the coming scene's are read.
    if (scenes.has_begun_a_change()) pictures.let_go_unexpected();
    pictures.trim();
}

void Engine::shut_down() {
    stage.root.destroy();
    stage.overlay.destroy();
    stage.free_the_dead();
}

Bitmap Engine::capture(const Node* only) {
    if (!only) return platform.renderer.capture(paint());
    // A list of its own leaves `picture_` as the last `paint` made it.
    DrawList picture;
    Painter painter(picture, screen);
    const Painter::Scope scope(painter,
                               only->parent() ? only->parent()->content_transform() : Transform{});
    only->paint(painter);
    return platform.renderer.capture(picture);
}

Census Engine::census() const {
    return {stage.root.count_nodes() + stage.overlay.count_nodes(), timers.running().size(),
            tweens.count(), static_cast<std::size_t>(supervisor.listener_count)};
}

void Engine::report(const UnhandledError& error) {
    platform.system.print_error("unhandled error " + error.trace + ": " + error.message);
    if (reporting_) return;  // an error listener has failed in its turn
    reporting_ = true;
    // While an error alert is up, further errors are printed and offered to the listeners but open
    // no second one.
    if (!unhandledError.emit(error) && !error_alert_.running()) {
        error_alert_ = alerts.show(stage.overlay, {"Runtime error", error.message, {"OK"}});
    }
    reporting_ = false;
}

}  // namespace dovrana
