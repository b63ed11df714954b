/*
 * Moves the bees and the spider by chains of tweens, in which the end of one movement starts the
 * next, so that cancelling the current one halts the creature. A bee's legs, its escape from the
 * finger and its final exit share one transition name, and stopping the flight therefore ends
 * whichever of them is under way.
 */
#include "rooms/bee/bees.hpp"

namespace dovrana {
namespace {

// The frames start 33 apart, which is their height of 29 and a gap of 4. The last one ends at 68 +
// 29 = 97, the height of the sheet.
Sheet bee_sheet(Engine& engine) {
    return {engine,
            "images/catch_the_bee/sprite_bee/catch_the_bee_UntitledSheet.png",
            {{37, 97}, {35, 29}, {{2, 2}, {2, 35}, {2, 68}}}};
}

Sheet spider_sheet(Engine& engine) {
    return {engine,
            "images/catch_the_bee/sprite_spider/spider_UntitledSheet.png",
            {{38, 85}, {36, 25}, {{2, 2}, {2, 31}, {2, 60}}}};
}

}  // namespace

Bee::Bee(Group& parent, Context& context, Vec2 place)
    : GameObject(parent, context),
      sprite_(add<Sprite>(bee_sheet(engine()), std::vector<Sequence>{{"bee", {1, 2, 3}, 240ms}})) {
    move_to(place);
    fly();
}

void Bee::fly(bool reset) {
    if (reset) scale_x = 1;
    sprite_.play();
    fly_leg(true);
}

void Bee::stop_fly() {
    cancel_transition(flight);
    sprite_.pause();
}

// Goals to the right lie at x from 200 to 320 and goals to the left from 50 to 200, so a leg never
// ends on the wrong side of the other kind. The bee turns on arrival: after a leg to the right,
// scale_x goes to -1 within 100 ms, and the next leg heads left.
void Bee::fly_leg(bool right) {
    const TweenGoal goal{.x = right ? random().whole(200, 320) : random().whole(50, 200),
                         .y = random().whole(50, 400)};
    tween_steps(
        *this, std::string(flight), *this,
        {{goal, Duration(random().between(2000, 5000))}, {{.scale_x = right ? -1 : 1}, 100ms}},
        [this, right] {
            flies_right_ = !right;
            fly_leg(!right);
        });
}

RoomBee::RoomBee(Group& parent, Context& context)
    : Bee(parent, context, {center_x, 100}), bee_sound_(sounds().play_loop(*this, "bee_fly")) {
    on_grab(*this, {.began = [this](const Touch&) { hit(); }});
}

// Touch is turned off so that no hit can set the bee flying about the room again. The sprite has
// to be played anew, since stop_fly has paused it.
void RoomBee::get_lost() {
    stop_fly();
    release_focus();
    disableTouch();
    sprite_.play();
    bee_sound_.stop();
    sounds().play_sound("bee_touch");
    tween(flight, *this, {.x = flies_right_ ? visible_area().right + 50 : -50}, 500ms);
}

void RoomBee::hit() {
    stop_fly();
    sounds().play_sound("bee_touch");
    context().debug_log("bee office:", flies_right_ ? "direction r" : "direction l");
    const Vec2 refuge = flies_right_ ? Vec2{330, 100} : Vec2{100, random().whole(200, 400)};
    tween(flight, *this, {.x = refuge.x, .y = refuge.y}, 400ms, easing::in_sine).then([this] {
        flies_right_ = !flies_right_;
        scale_x = flies_right_ ? 1 : -1;
        fly();
    });
}

Spider::Spider(Group& parent, Context& context, Vec2 place)
    : GameObject(parent, context),
      line_(add<Line>(std::vector<Vec2>{{0, 0}, {0, -700}})),
      sprite_(add<Sprite>(
          spider_sheet(engine()),
          std::vector<Sequence>{{"spider_1", {1, 2, 3}, 300ms}, {"spider_2", {3}, 500ms}})) {
    move_to(place);
    sprite_.play();
    descend();
}

// Cancelling also keeps the end of the descent from sending a caught spider back to the top.
void Spider::stop() {
    cancel_transition("down");
    sprite_.pause();
}

void Spider::descend() {
    tween("down", *this, {.y = 450}, Duration(random().between(3000, 5000))).then([this] {
        move_to({random().whole(50, 300), 40});
        descend();
    });
}

}  // namespace dovrana
