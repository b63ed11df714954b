/*
 * Gives the single injection. The syringe has one picture for the shelf and a group of parts for
 * the hand, and keeps the latter on the shelf once it is used. When the needle reaches a limb, the
 * tool takes over from the finger, empties itself while the patient's sickness fades, then gives
 * its point and returns.
 */
#include "rooms/bee/tools.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec syringe{.key = "syringe",
                           .shelf = {35, center_y + 25},
                           .rest_scale = 1,
                           .lift = 60,
                           .held_scale = 0.5f,
                           .held_rotation = -40,
                           .draws_eyes = true,
                           .grab_line = "syringe grab began",
                           .prompt_scales = {1.2f, 1, 0.9f, 1.1f, 1}};

constexpr Vec2 needle{30, 37};
constexpr float shelf_scale_of_held_look = 0.3f;
constexpr Zone limbs[] = {{.x = {-40, -15}, .y = {-200, -100}},
                          {.x = {15, 25}, .y = {-200, -100}},
                          {.x = {-25, 10}, .y = {-100, -25}}};

}  // namespace

Syringe::Syringe(Group& parent, BeeRoom& room)
    : Tool(parent, room, syringe),
      room_(room),
      shelf_look_(add_picture("injection.png", {18, 68})),
      held_look_(new_group()),
      fill_(held_look_.new_rect({400, 400}, colors::green, {0, 20})),
      push_part_(held_look_.new_image(room.picture("injection_push.png"), {55, 81}, {0, -80})) {
    // Anchored at its bottom edge, the liquid sinks as its height shrinks. Scaled by 0.25 it is
    // 100 high and reaches from y = 20 up to -80, where the plunger starts.
    fill_.anchor.y = 1;
    fill_.set_scale(0.25f);
    fill_.set_mask(room.picture("mask_injection.png"), {0, 80});
    held_look_.new_image(room.picture("injection_front1.png"), {55, 203});
    held_look_.visible = false;
}

void Syringe::work() {
    // The check is for used_ and not for the room's flag, which is set only when the injection
    // ends; otherwise a second one could start during the first.
    if (!used_ && room_.in_zone(position() + needle, limbs)) squeeze();
}

void Syringe::on_pick_up(const Touch&) {
    shelf_look_.visible = false;
    held_look_.visible = true;
    set_scale(shelf_scale_of_held_look);
    room_.act({resting()});
}

void Syringe::on_return() {
    shelf_look_.visible = !used_;
    held_look_.visible = used_;
    room_.queue({resting()});
}

// A used syringe lies in its held look, which needs its own scale, a turn and a place 13 lower
// than the shelf's usual one.
TweenGoal Syringe::shelf_pose() const {
    if (!used_) return Tool::shelf_pose();
    return {.x = spec.shelf.x,
            .y = spec.shelf.y + 13,
            .scale = shelf_scale_of_held_look,
            .rotation = -180};
}

void Syringe::squeeze() {
    constexpr int fade_steps = 60;
    used_ = true;
    sounds().play_sound("bee_injection");
    room_.act({{"tweezers"}});
    take_over({-57, -200});

    // Sixty steps of 10 ms take 600 ms, as long as the plunger and the liquid. Each takes 1/60 off
    // the alpha, and the maximum keeps rounding from pushing it below zero.
    action().every("fade_sick", 10ms, fade_steps, [this] {
        sickAlpha_ = std::max(0.0f, sickAlpha_ - 1.0f / fade_steps);
        room_.patient().setSickAlpha(sickAlpha_);
    });
    action().tween(push_part_, {.y = -20}, 600ms);
    action().tween(fill_, {.height = 0}, 600ms).then([this] {
        room_.act({resting()});
        room_.small_stars();
        room_.progress_bar().addPoints();
        room_.syringe_cured = true;
        returnToShelf();
    });
}

}  // namespace dovrana
