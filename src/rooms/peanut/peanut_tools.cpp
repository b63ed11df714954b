/*
 * Holds the room's pump, face flannel and lotion. The flannel and the lotion work alike: in each
 * frame inside their zone they measure the way since the last point, fade the patient's marks by
 * it and feed it to their own slot of the progress line, whose callback finishes the tool. The
 * lotion does so only after the colour puzzle is solved; before that, letting go of it opens the
 * puzzle.
 */
#include "rooms/peanut/peanut_tools.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec asthma_pump{.key = "asthma_pump",
                               .shelf = {37, center_y - 43},
                               .lift = 65,
                               .raises_ui = true,
                               .jumps_home = true,
                               .grab_line = "pump grab began"};
constexpr PumpSpec puffs{.tip = {5, 20},
                         .zone = {.x = {-10, 10}, .y = {-255, -235}},
                         .stand = {-10, -265},
                         .plunger_rest_y = 0,
                         .press_time = 400ms,
                         .rise_time = 250ms,
                         .mist = {.position = {0, 20}, .rotation = 100, .loop = true},
                         .mist_behind = true};

constexpr ToolSpec flanel{.key = "flanel",
                          .shelf = {34, center_y + 143},
                          .lift = 5,
                          .draws_eyes = true,
                          .raises_ui = true,
                          .queues_rest = true,
                          .grab_line = "flanel grab began"};
constexpr Zone face{.x = {-35, 35}, .y = {-260, -130}};
// The progress line keeps its fill and its callback by slot, so this number and rash_slot must
// differ, or the two tools would share one step.
constexpr int face_slot = 1;

constexpr ToolSpec lotion{.key = "lotion",
                          .shelf = {center_x + 120, center_y + 48},
                          .lift = 50,
                          .raises_ui = true,
                          .queues_rest = true};
constexpr DabSpec lotion_dabs{
    .emitter = "BalmEmitter1", .layer = "front", .picture = "balm_pice.png", .size = {20, 20}};
constexpr Vec2 lotion_nozzle{18, -30};
constexpr int rash_slot = 2;

}  // namespace

AsthmaPump::AsthmaPump(Group& parent, PeanutRoom& room)
    : Pump(parent, room, asthma_pump, puffs), room_(room) {
    plunger_ = add_picture("astma_pump_02.png", {43, 65});
    plunger_->rotation = 10;
    add_picture("astma_pump_01.png", {43, 65}).rotation = 10;
}

void AsthmaPump::on_pick_up(const Touch&) {
    room_.act({{"pump_start"}, looping("pump_waiting")});
}

void AsthmaPump::on_let_go() {
    room_.queue({{"pump_end"}, resting(), looping("pump_waiting"), {"pump_waiting"}});
}

void AsthmaPump::on_stroke(int given) {
    // Only the stroke that comes with a count of 0 starts the breathing script. Later strokes are
    // just logged, because a new script would cut into the one that is playing.
    if (given > 0) return room_.log("temp is " + std::to_string(given));
    room_.act(
        {looping("pump"), looping("pump"), {"pump_end"}, {"pump_start"}, looping("pump_waiting")});
}

FaceFlannel::FaceFlannel(Group& parent, PeanutRoom& room)
    : Flannel(parent, room, flanel, "flanel.png", {105, 105}), room_(room) {
    room.progress_bar().callback[face_slot] = [this] { finish(); };
}

void FaceFlannel::on_pick_up(const Touch& touch) {
    // The base class unfolds the cloth here, so an override that left this out would keep it
    // invisible in the hand.
    Flannel::on_pick_up(touch);
    offset_.x -= 10;
    // The cloth is drawn to a point 5 to the right of the finger and 5 above it.
    const Vec2 lifted = touch.position + Vec2{5, -spec.lift};
    tween("lift", *this, {.x = lifted.x, .y = lifted.y}, spec.lift_time, easing::out_sine);
    room_.act({{"idle_sad_2"}});
}

void FaceFlannel::work() {
    if (!room_.in_zone(position(), face)) return;
    const float way = distance(std::exchange(last_point_, position()), position());
    // A finger at rest makes no sound, and a wipe that is still heard isn't started again. The
    // small moves still count below.
    if (way > least_rub && !sound_) {
        sound_ = sounds().play_sound(action(), "peanut_wipe", {.loops = 1});
    }
    // The stains and the food fade together, a tenth for every 150 units of rubbing.
    if (const float left = stainsAlpha_ - way / 1500; left > 0) {
        stainsAlpha_ = left;
        room_.patient().setStainAlpha(left);
        room_.patient().setFoodAlpha(left);
    }
    room_.progress_bar().smearPoints(way, face_slot);
}

void FaceFlannel::finish() {
    // The progress line calls this at every rub once the slot is full, so only the first call may
    // give stars and send the flannel home.
    if (std::exchange(room_.stains_cured, true)) return;
    room_.small_stars();
    returnToShelf();
    room_.log("stains gone");
}

Lotion::Lotion(Group& parent, PeanutRoom& room)
    : Tool(parent, room, lotion),
      room_(room),
      l_back_(add_picture("lotion_shelf_fill.png", {40, 73})),
      dabs_(room, lotion_dabs) {
    // The filling is faint until setColor gives it the mixed colour.
    l_back_.alpha = 0.3f;
    add_picture("lotion_shelf_front.png", {40, 73});
    room.progress_bar().callback[rash_slot] = [this] { finish(); };
}

void Lotion::setColor(Color color) {
    l_back_.alpha = 1;
    // The dabs take their colour when their emitter is made. That works because the emitter isn't
    // asked for until popup_completed is set, and the room passes the colour on in the same
    // callback.
    l_back_.color = dabs_.color = color;
}

void Lotion::on_pick_up(const Touch&) {
    if (room_.popup_completed) dabs_.emitter();
}

void Lotion::on_let_go() {
    if (!room_.popup_completed) room_.open_colors();
}

void Lotion::work() {
    const Vec2 nozzle = position() + lotion_nozzle;
    if (!room_.popup_completed || !room_.in_zone(nozzle, arms_and_legs)) return;
    // The emitter moves first, because drip lays the dab where it stands.
    dabs_.emitter().move_to(nozzle);
    if (dabs_.drip() && !sound_) {
        sound_ = sounds().play_sound(*this, "lotion_squeeze", {.loops = 1});
    }
    const float way = distance(std::exchange(last_point_, nozzle), nozzle);
    if (distance_ > 0) {
        distance_ -= way;
        // The rash starts to fade from 0.75, as 1500 / 2000. After 100 units of rubbing it is at
        // 0.7, and the last rub may overshoot, so the value is held at 0.
        room_.patient().set_seasick_rash_alpha(std::max(0.0f, distance_ / 2000));
    }
    // Counted double, so the lotion's step needs half the rubbing that its length alone would ask
    // for.
    room_.progress_bar().smearPoints(2 * way, rash_slot);
}

void Lotion::finish() {
    // Repeated rubs on a full slot end here, as they do for the flannel.
    if (std::exchange(room_.rash_cured, true)) return;
    room_.log("callback2");
    room_.patient().removeSkin("red_rash");
    room_.small_stars();
    returnToShelf();
    room_.log("rash gone");
}

}  // namespace dovrana
