/*
 * Runs a treatment in two stages. The first time the held tube's nozzle is in a zone, the tool
 * takes over and follows its path; at the end it leaves the dabs on the skin, scores a step and
 * lays out the spreading area. Rubbing there fills a slot of the progress line, whose callback
 * clears the rash.
 */
#include "rooms/ointment.hpp"

#include "rooms/room.hpp"

namespace dovrana {

Ointment::Ointment(Group& parent, Room& room, const ToolSpec& tool_spec,
                   const OintmentSpec& ointment)
    : Tool(parent, room, tool_spec), dabs_(room, ointment.dabs), ointment_(ointment) {
    dabs_.emitter();
    room.progress_bar().callback[SpreadingArea::slot] = [this] { finish_rubbing(); };
}

void Ointment::work() {
    const Vec2 nozzle = position() + ointment_.nozzle;
    if (!room().in_zone(nozzle, ointment_.zones)) return;
    dabs_.emitter().move_to(nozzle);
    on_body();
    // Later frames in the zone still call on_body, but the path starts only once.
    if (!std::exchange(dropsBegan_, true)) run_path();
}

void Ointment::run_path() {
    room().log("DROP PLACING BEGINS");
    on_path_begun();
    take_over(ointment_.path.front());

    std::vector<TweenStep> steps;
    for (const Vec2 from_feet : std::span(ointment_.path).subspan(1)) {
        const Vec2 place = room().feet() + from_feet;
        // Each move of 500ms follows a pause, 300ms before the first and 200ms before the others.
        // The four points give three moves after the takeover, 2200ms in all.
        steps.push_back({.time = steps.empty() ? 300ms : 200ms});
        steps.push_back({{.x = place.x, .y = place.y}, 500ms});
    }
    tween_steps(action(), "path", *this, std::move(steps), [this] { finish_path(); });
}

void Ointment::finish_path() {
    returnToShelf();
    room().patient().addSkin(random_variant(random(), std::string(ointment_.skin), 2));
    dropsPlaced_ = true;
    room().progress_bar().addPoints();
    on_placed();
    room().spreadingRect = room().layer("front").add<SpreadingArea>(room(), ointment_.spreading);
    room().small_stars();
    room().log("spreading done");
}

void Ointment::finish_rubbing() {
    if (room().spreadingRect) room().spreadingRect->destroy();
    room().patient().removeSkin("red_rash");
    room().log("Rash gone");
    room().small_stars();
    on_rubbed_in();
}

}  // namespace dovrana
