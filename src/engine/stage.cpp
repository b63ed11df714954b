/*
 * Leads one finger's touches to the overlay or the game. The side is chosen when the finger goes
 * down and kept until it lifts, unless blocking takes the game's touch away. On that side the
 * holder of the focus gets the touch alone; otherwise it is offered to the nodes under it until
 * one consumes it.
 */
#include "engine/stage.hpp"

#include "engine/engine.hpp"

namespace dovrana {

Stage::Stage(Engine& engine)
    : root(engine),
      overlay(engine),
      touched(engine.supervisor, "a touch listener"),
      engine_(engine) {}

void Stage::on_finger(const FingerEvent& event) {
    const Vec2 position = engine_.screen.to_content({event.x, event.y});
    if (event.phase == TouchPhase::began) {
        if (finger_ && finger_->id != event.finger) return;
        cancel_touch();  // its end was lost
        finger_ = {event.finger, route_for(position), position};
    }
    if (!finger_ || finger_->id != event.finger) return;

    // Route and position are copied and a lifted finger is forgotten before delivery, so listeners
    // that call back into the stage find its state up to date.
    const Route route = finger_->route;
    // The event made by cancel_touch has no position, so the last known one is kept.
    if (event.phase != TouchPhase::cancelled) finger_->position = position;
    const Vec2 last_position = finger_->position;
    if (Touch{event.phase}.released()) finger_.reset();
    deliver(route, event.phase, last_position);
}

void Stage::set_blocked(bool blocked) {
    blocked_ = blocked;
    if (!blocked || (focus_ && overlay.contains(*focus_))) return;
    if (finger_ && finger_->route == Route::game) {
        finger_->route = Route::nowhere;
        // The holder would wait for an end that never comes.
        if (focus_) deliver(Route::game, TouchPhase::cancelled, finger_->position);
    }
    set_focus(nullptr);
}

void Stage::cancel_touch() {
    if (finger_) on_finger({finger_->id, TouchPhase::cancelled});
}

std::vector<Sighting> Stage::look() const {
    std::vector<Sighting> sightings;
    root.look(1, sightings);
    overlay.look(1, sightings);
    return sightings;
}

void Stage::bury(std::unique_ptr<Node> node) {
    if (node) dead_.push_back(std::move(node));
}

void Stage::free_the_dead() {
    // A destructor may destroy more nodes.
    while (!dead_.empty()) std::exchange(dead_, {});
}

Stage::Route Stage::route_for(Vec2 position) {
    std::vector<Node*> hits;
    overlay.collect_hits(position, hits);
    if (!hits.empty()) return Route::overlay;
    return blocked_ ? Route::nowhere : Route::game;
}

void Stage::deliver(Route route, TouchPhase phase, Vec2 position) {
    if (route == Route::nowhere) return;
    const Touch touch{phase, position, engine_.clock.now()};
    Group& top = route == Route::overlay ? overlay : root;
    if (Node* holder = focus(); holder && top.contains(*holder)) {
        if (holder->listening) holder->touched.emit(touch);
    } else if (!offer(top, touch) && route == Route::game) {
        touched.emit(touch);
    }
}

bool Stage::offer(Group& top, const Touch& touch) {
    std::vector<Node*> hits;
    top.collect_hits(touch.position, hits);

    // The order is settled first, since listeners move and destroy nodes.
    std::vector<Node*> order;
    // Each hit is followed by its ancestors, up to one already listed. Hits A and B in the same
    // group G give A, G, the ancestors of G, then B.
    for (Node* node : hits) {
        for (; node && std::find(order.begin(), order.end(), node) == order.end();
             node = node->parent()) {
            order.push_back(node);
        }
    }
    return std::any_of(order.begin(), order.end(),
                       [&](Node* node) { return node->listening && node->touched.emit(touch); });
}

}  // namespace dovrana
