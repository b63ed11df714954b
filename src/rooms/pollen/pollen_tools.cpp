/*
 * Carries out three of the pollen room's treatments: cream, syrup and the flannel for the nose.
 * The syrup and the flannel test their place in work(), start once, take the tool over and then
 * finish by themselves: they set the room's cure flag, add points and send the tool back to the
 * shelf. The cream leaves the course of its treatment to Ointment and uses the hooks to set its
 * two flags, swap its pictures and cue the patient.
 */
#include "rooms/pollen/pollen_tools.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec cream{.key = "cream",
                         .shelf = {37, center_y - 41},
                         .lift = 70,
                         .lift_time = 50ms,
                         .draws_eyes = true,
                         .raises_ui = true,
                         .jumps_home = true,
                         .grab_line = "cream grab began"};
constexpr OintmentSpec cream_ointment{
    .nozzle = {18, 30},
    .zones = {{{.x = {-40, -15}, .y = {-200, -100}},
               {.x = {25, 35}, .y = {-200, -100}},
               {.x = {-25, 30}, .y = {-100, -25}}}},
    .path = {{{-47, -200}, {-30, -90}, {2, -90}, {9, -200}}},
    .skin = "cream_",
    .dabs = {.emitter = "BalmEmitter1",
             .layer = "front",
             .picture = "cream_drop.png",
             .size = {20, 16}},
    .spreading = {
        .height = 400, .fade_rash = &Patient::set_pollen_rash_alpha, .touch_stops_hint = true}};

constexpr ToolSpec syrup{.key = "syrup",
                         .shelf = {35, center_y + 37},
                         .rest_scale = 0.8f,
                         .lift = 95,
                         .held_rotation = 160,
                         .draws_eyes = true,
                         .queues_rest = true,
                         .grab_line = "syrup grab began"};
constexpr Vec2 above_mouth{-15, -283};
constexpr int syrup_drops = 3;
constexpr float drop_rest_y = -20;
constexpr float drop_rest_scale = 0.1f;

constexpr ToolSpec flanel{.key = "flanel",
                          .shelf = {34, center_y + 143},
                          .lift = 20,
                          .draws_eyes = true,
                          .queues_rest = true,
                          .grab_line = "flanel grab began"};
constexpr Zone nose{.x = {-10, 10}, .y = {-270, -230}};

}  // namespace

Cream::Cream(Group& parent, PollenRoom& room)
    : Ointment(parent, room, cream, cream_ointment),
      room_(room),
      shelf_look_(add_picture("cream_shelves.png", {23, 47})),
      hand_look_(add_picture("cream_big.png", {64, 67})) {
    hand_look_.alpha = unseen;
}

void Cream::on_pick_up(const Touch&) {
    room_.act({resting()});
    dabs_.emitter();
    cross_fade(shelf_look_, hand_look_);
}

void Cream::cross_fade(Node& from, Node& to) {
    tween(from, {.alpha = unseen}, 50ms);
    tween(to, {.alpha = 1}, 50ms);
}

void Cream::on_body() {
    // The squeeze starts only while loop_ holds no playback, whereas drip() runs on every call.
    if (!loop_) loop_ = sounds().play_sound(*this, "lotion_squeeze", {.loops = 1});
    dabs_.drip();
}

void Cream::on_placed() {
    room_.rash_cured = true;
    room_.raise("front");
}

void Cream::on_rubbed_in() {
    room_.cream_cured = true;
    room_.act({{"spreading_end"}, resting()});
}

Syrup::Syrup(Group& parent, PollenRoom& room)
    : Tool(parent, room, syrup),
      room_(room),
      drop_(add_picture("drop_sirup.png", {18, 26}, {0, drop_rest_y})),
      body_(add_picture("syrope_01_.png", {33, 45})),
      cap_(add_picture("syrope_02.png", {20, 15}, {0, -30})) {
    set_scale(0.85f);  // until its first return
    // Upside down in the standing bottle, so that it hangs almost upright in the held one: 180 +
    // 160 = 340 degrees, 20 short of a full turn.
    drop_.rotation = 180;
    drop_.set_scale(drop_rest_scale);
}

void Syrup::work() {
    const bool above_chin = x > 100 && y < 200;
    // The place is tested first, so drop_active_ is set only once the bottle is really there.
    // Nothing clears it again, so the drops are started once at most.
    if (!above_chin || std::exchange(drop_active_, true)) return;
    take_over(above_mouth);
    drop_drop();
    room_.act({looping("eating_1")});
}

// Runs one drop and calls itself for the next when the tween is done. Numbers 1 to 3 are drops;
// number 4 only ends the run with stars and the way home.
void Syrup::drop_drop(int number) {
    if (number > syrup_drops) {
        room_.small_stars();
        room_.act({resting()});
        return returnToShelf();
    }
    // The credit comes as the last drop starts to swell, not when it lands. A drop takes 600 + 150
    // ms, so that is 1500 ms after the first one began.
    if (number == syrup_drops) {
        room_.progress_bar().addPoints();
        room_.syrup_cured = true;
    }
    const TweenStep inflate{{.scale = 1}, 600ms};
    const TweenStep fall{{.y = -40, .scale = drop_rest_scale}, 150ms};
    tween_steps(*this, "drop", drop_, {inflate, fall}, [this, number] {
        // The fall ended at -40; the next drop has to swell at the bottle's mouth again.
        drop_.y = drop_rest_y;
        drop_drop(number + 1);
    });
}

void Syrup::cancel_drop() {
    cancel_transition("drop");
    drop_.y = drop_rest_y;
    // A tenth of the scale it was stopped at, with speck as the floor. For a full drop that is the
    // 0.1 it rests at.
    drop_.set_scale(std::max(speck, drop_.scale_x / 10));
}

void Syrup::on_return() {
    cancel_drop();
    tween(cap_, {.scale = 1}, 100ms);
}

NoseFlannel::NoseFlannel(Group& parent, PollenRoom& room)
    : Flannel(parent, room, flanel, "flanel_pollen_therapy.png", {115, 115}), room_(room) {}

void NoseFlannel::work() {
    // The zone is tested before the exchange; the other way round, the first call away from the
    // nose would use up the only start.
    if (!room_.in_zone(position(), nose) || std::exchange(nose_active_, true)) return;
    room_.act({looping("pump_nose2")});
    take_over();
    action().after("noset", 2000ms, [this] {
        room_.nose_cured = true;
        room_.small_stars();
        room_.progress_bar().addPoints();
        returnToShelf();
    });
}

}  // namespace dovrana
