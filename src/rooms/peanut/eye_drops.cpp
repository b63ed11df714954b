/*
 * Treats the eyes with a bottle whose tip is tested against two zones while it is held. Reaching a
 * zone starts a chain of drops that cures the eye when it runs to its end, and leaving both zones
 * breaks the chain, so the count starts again at one. The patient turns to the tip's side of the
 * screen independently of the drops.
 */
#include "rooms/peanut/eye_drops.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec drops{.key = "drops",
                         .shelf = {38, center_y + 28},
                         .rest_scale = 0.8f,
                         .lift = 100,
                         .lift_time = 50ms,
                         .held_rotation = 160,
                         .raises_ui = true,
                         .queues_rest = true,
                         .grab_line = "drops grab began"};
constexpr Vec2 bottle_tip{16, 33};
constexpr Zone left_eye{.x = {-27, -7}, .y = {-291, -275}};
constexpr Zone right_eye{.x = {3, 17}, .y = {-291, -275}};
constexpr int drops_per_eye = 2;
constexpr float hop = 25;

}  // namespace

EyeDrops::EyeDrops(Group& parent, PeanutRoom& room)
    : Tool(parent, room, drops),
      room_(room),
      drop_(add_picture("drop_5.png", {15, 25}, {-5, -32})) {
    drop_.rotation = 180;
    drop_.set_scale(speck);
    add_picture("eyedrops_big.png", {47, 73}).rotation = 195;
    drop_.to_front();
}

void EyeDrops::work() {
    const Vec2 tip = position() + bottle_tip;
    turn_patient(tip.x < center_x ? Side::left : Side::right);

    const bool in_left = room_.in_zone(tip, left_eye);
    if (!in_left && !room_.in_zone(tip, right_eye)) return cancel_drops();
    if (!std::exchange(droping_active_, true)) drop_drop(1, in_left ? Side::left : Side::right);
}

void EyeDrops::turn_patient(Side side) {
    // The new side is stored before either branch, so a turn animation plays once per change. The
    // left side has an extra opening animation for its first use in a hold, which on_let_go arms
    // again.
    const bool turns = std::exchange(drops_prev_, side) != side;
    if (side == Side::right) {
        if (turns) room_.act({{"eye_drop_l_to_r"}, looping("eye_drop_r")});
    } else if (!std::exchange(leftEyeActive_, true)) {
        room_.act({{"eye_drop_l_start"}, looping("eye_drop_l")});
    } else if (turns) {
        room_.act({{"eye_drop_r_to_l"}, looping("eye_drop_l")});
    }
}

void EyeDrops::drop_drop(int number, Side side) {
    sounds().play_sound("peanut_eye_drip");
    const TweenStep inflate{
        {.x = -5, .y = -43, .scale = 0.4f, .alpha = 0.6f}, 600ms, easing::out_elastic};
    const TweenStep dissolve{{.scale = speck}, 100ms};
    // Calls itself for the next drop until the eye has had both. A drop takes 600ms to swell and
    // 100ms to vanish, so an eye needs 1400ms without a break.
    tween_steps(*this, "drop", drop_, {inflate, dissolve}, [this, number, side] {
        drop_.move_to({-5, -35});
        if (number < drops_per_eye) return drop_drop(number + 1, side);
        droping_active_ = false;
        cure(side);
    });
}

void EyeDrops::cancel_drops() {
    droping_active_ = false;
    cancel_transition("drop");
    drop_.set_scale(speck);
}

void EyeDrops::cure(Side side) {
    const bool left = side == Side::left;
    // The same eye can be dripped on again, but it scores only once. The two eyes give half a
    // point each, one whole step together.
    if (std::exchange(left ? room_.left_eye_cured : room_.right_eye_cured, true)) return;
    room_.patient().setRedEyeAlpha(0.5f);
    room_.progress_bar().addHalfPoints();
    // The bottle lands where its tip points at the other eye. From the left eye the tip comes to
    // (16, -280) from the feet, inside the ranges of right_eye; from the right eye its x becomes
    // -14, inside those of left_eye, and its height stays.
    move_to(left ? room_.feet() + Vec2{0, -313} : Vec2{room_.feet().x - 30, y});
    offset_.x += left ? -hop : hop;
    room_.queue({{left ? "eye_drop_l_end" : "eye_drop_r_end"}});
    if (!room_.eyes_cured()) return;

    room_.small_stars();
    room_.patient().removeSkin("eye_bg_red");
    room_.patient().addSkin("eye_bg_normal");
    returnToShelf();
}

void EyeDrops::on_let_go() {
    leftEyeActive_ = false;
    room_.act({{drops_prev_ == Side::left ? "eye_drop_l_end" : "eye_drop_r_end"}});
}

}  // namespace dovrana
