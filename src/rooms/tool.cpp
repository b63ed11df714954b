/*
 * Carries a tool through its round: pick-up, dragging, release, glide home and listening again.
 * The room's toolActive and the patient's eyes point to the tool while it is held, and
 * returnToShelf() withdraws them. Subclasses join in through hooks, whose order relative to the
 * shared steps matters. Touch is off from the return until arrive() decides whether the room still
 * wants it.
 */
#include "rooms/tool.hpp"

#include "rooms/room.hpp"

namespace dovrana {

Tool::Tool(Group& parent, Room& room, const ToolSpec& tool_spec)
    : GameObject(parent, room.context()), spec(tool_spec), room_(room) {
    move_to(spec.shelf);
    set_scale(spec.rest_scale);
    on_grab(*this, {.began = [this](const Touch& touch) { pick_up(touch); },
                    .moved =
                        [this](const Touch& touch) {
                            if (!follows_finger()) return;
                            cancel_transition("lift");  // it would pull the tool back
                            on_drag(touch.position - offset_);
                        },
                    .released =
                        [this](const Touch&) {
                            // Comes first, while the tool is still the active one and its action()
                            // group still exists.
                            on_let_go();
                            returnToShelf();
                        }});
}

void Tool::pick_up(const Touch& touch) {
    sounds().play_sound("touch");
    if (!spec.grab_line.empty()) room_.log(spec.grab_line);
    room_.toolActive = *this;
    room_.raise("tools");
    if (spec.raises_ui) room_.raise("ui");
    to_front();
    if (draws_eyes()) {
        room_.patient().eyes_target = *this;
        room_.patient().set_follow_eyes(true);
    }

    // A prompt may be running; its scaling would work against the one that starts below.
    cancel_transition("bounce");
    offset_ = touch.position - position();
    // With a lift of 35 and a touch at 300 the tool rises to 265, and the offset of 35 keeps it as
    // far above the finger when dragged. Without a lift the offset stays what it was at the grab.
    if (spec.lift > 0) {
        offset_.y = spec.lift;
        tween("lift", *this, {.y = touch.position.y - spec.lift}, spec.lift_time, easing::out_sine);
    }
    on_pick_up(touch);
    if (spec.queues_rest) room_.queue({resting()});
    tween(*this, {.scale = spec.held_scale, .rotation = spec.held_rotation}, spec.lift_time,
          easing::out_sine);
}

void Tool::returnToShelf(bool jump) {
    // Stops timers, tweens and sounds of the running step before on_return(), so none of them can
    // act on a tool that is going home.
    if (action_) action_->destroy();
    // Another tool may have drawn the eyes or become active since; only its own claims are
    // withdrawn.
    if (room_.patient().eyes_target.get() == this) room_.patient().set_follow_eyes(false);
    if (room_.toolActive.get() == this) room_.toolActive = {};
    release_focus();
    disableTouch();
    // Left running, the bounce would end in enableTouch() and make the tool grabbable during the
    // glide.
    cancel_transition("bounce");
    cancel_transition("glide");
    if (jump) move_to(spec.shelf);
    on_return();
    if (spec.queues_rest) room_.queue({resting()});
    tween("glide", *this, shelf_pose(), spec.glide_time, easing::out_expo).then([this] {
        arrive();
    });
}

// Outside the bee room it sounds only as it listens again, which it no longer does in a room
// that is being left.
void Tool::arrive() {
    on_arrival();
    if (!room_.is_cured()) enableTouch();
    if (listening || room_.spec.desk_always_sounds) sounds().play_sound("on_desk");
}

void Tool::enableTouch() {
    // Assigned, not just switched on: in a room that is not open this turns listening off.
    listening = room_.is_open();
}

void Tool::prompt() {
    // A tool on its way home is not bounced, as both tweens set its scale.
    if (transitions["glide"].running()) return;
    if (!spec.listens_in_prompt) disableTouch();
    ui_effects().bounce(*this, {.times = {bounce_times::slow.begin(), bounce_times::slow.end()},
                                .scales = {spec.prompt_scales.begin(), spec.prompt_scales.end()},
                                .chain = {.callback = [this] { enableTouch(); }}});
}

TweenGoal Tool::shelf_pose() const {
    return {.x = spec.shelf.x, .y = spec.shelf.y, .scale = spec.rest_scale, .rotation = 0};
}

void Tool::take_over() {
    disableTouch();
    // Otherwise the lift would go on moving the tool away from where the step puts it.
    cancel_transition("lift");
}

void Tool::take_over(Vec2 from_feet) {
    take_over();
    move_to(room_.feet() + from_feet);
}

Group& Tool::action() {
    // Made on first use, and anew after a return has destroyed the last one.
    if (!action_) action_ = new_group();
    return *action_;
}

Image& Tool::add_picture(std::string_view name, Size size, Vec2 place) {
    return new_image(room_.picture(name), size, place);
}

}  // namespace dovrana
