/*
 * Turns the eyes by rewriting the setup positions of the pupils' bones. `init_eyes` must run
 * first, as it records each pupil's hidden anchor and its offset from the bone, which later
 * updates subtract again.
 */
#include "clinic/patient.hpp"

namespace dovrana {
namespace {

constexpr std::size_t right_pupil_bone = 16;
constexpr std::size_t left_pupil_bone = 17;
constexpr float farthest_glance = 4;

}  // namespace

void Patient::init_eyes() {
    const auto calibrate = [this](std::string_view name, Vec2 place, std::size_t bone) {
        Node& marker = items.keep(name, new_rect({5, 5}, colors::red, place));
        marker.visible = false;
        return Pupil{bone, marker, place - skeleton.setup_position(bone)};
    };
    right_pupil_ = calibrate("l_eye_pos", {-20, -270}, right_pupil_bone);
    left_pupil_ = calibrate("r_eye_pos", {20, -270}, left_pupil_bone);
}

void Patient::update_eye(Eye side) {
    if (!alive()) return;
    // Without a target the last point stays in force.
    if (eyes_target) last_touch = char_layer.to_local(eyes_target->to_content());

    const Pupil& pupil = side == Eye::left ? left_pupil_ : right_pupil_;
    const Vec2 eye = pupil.anchor->position();
    const Vec2 point = last_touch.value_or(eye);
    // A point 10 units away moves the pupil by 4, one 3 away by 3. With no point the distance is
    // zero and the pupil rests.
    const Vec2 glance =
        direction(angle_between(eye, point)) * std::min(farthest_glance, distance(eye, point));

    // In the pupils' parent bone, x points up the screen and y to its left.
    skeleton.set_setup_position(pupil.bone, eye - pupil.offset + Vec2{-glance.y, -glance.x});
}

void Patient::reset_eyes() {
    last_touch.reset();
    update_eye(Eye::left);
    update_eye(Eye::right);
}

void Patient::set_eyes_target(Handle<Node> target) {
    eyes_target = std::move(target);
    if (!eyes_target) set_follow_eyes(false);
}

void Patient::set_follow_eyes(bool flag) {
    follow_eyes = flag;
    if (flag) return;
    // Must precede the reset, or `update_eye` would set `last_touch` from the old target again.
    eyes_target = {};
    reset_eyes();
}

}  // namespace dovrana
