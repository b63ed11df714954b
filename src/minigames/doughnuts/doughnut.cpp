/*
 * Shows one doughnut and its moves. The fall shifts the picture inside the object, while flying
 * off and wiggling move the object itself.
 */
#include "minigames/doughnuts/doughnut.hpp"

#include "minigames/doughnuts/flavours.hpp"

namespace dovrana {

Doughnut::Doughnut(Group& parent, const Minigame& game, int color, Vec2 place)
    : GameObject(parent, game.context()),
      colorID(color),
      doughnut_(new_image(game.picture(flavour_of(color).doughnut), {215, 95})) {
    move_to(place);
}

TaskHandle Doughnut::fall(float from_y, Duration time, Easing curve) {
    // The picture's y is relative to the doughnut, hence the subtraction: at y 105, a fall from
    // -100 starts at -205. With no time to fall, the picture stays in place.
    if (time > 0ms) doughnut_.y = from_y - y;
    return tween(doughnut_, {.y = 0}, time, curve).then([this] {
        sounds().play_one_of("peanut_donut_fall", 6);
    });
}

// A negative distance goes left. The doughnut destroys itself at the end, so the caller should
// keep no pointer to it.
void Doughnut::fly_off(float distance) {
    tween("dest_doughnut", *this, {.x = x + distance}, 100ms, easing::out_sine).then([this] {
        sounds().play_one_of("peanut_donut_fly", 5);
        destroy();
    });
}

void Doughnut::wiggle() {
    std::vector<TweenStep> turns;
    for (const int angle : {2, -2, 2, -2, 2, 0}) turns.push_back({{.rotation = angle}, 35ms});
    tween_steps(*this, "deny_lr", *this, std::move(turns));
}

}  // namespace dovrana
