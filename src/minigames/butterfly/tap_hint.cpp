/*
 * Loops a tapping hand: it slides 5 units, the circles appear one by one, and it starts over. anim
 * and ripple call each other as their transitions finish, so once anim is called the loop lasts
 * until the hint is destroyed.
 */
#include "minigames/butterfly/tap_hint.hpp"

#include "minigames/minigame.hpp"

namespace dovrana {

TapHint::TapHint(Group& parent, const Minigame& game) : GameObject(parent, game.context()) {
    move_to(content_center);
    float scale = 0;
    for (Node*& circle : circles_) {
        circle = &new_image(game.picture("circle.png"), {45, 45});
        // The scales are 0.5, 1, 1.5 and 2, which makes circles of 22.5 to 90 units.
        circle->set_scale(scale += 0.5f);
        circle->alpha = 0;
    }
    hand_ = &new_image(game.picture("hand.png"), {40, 55}, {0, 20});
}

void TapHint::anim() {
    for (Node* circle : circles_) circle->alpha = 0;
    hand_->x = 0;
    tween("finger", *hand_, {.x = 5}, 500ms).then([this] { ripple(0); });
}

void TapHint::ripple(std::size_t index) {
    if (index == circles_.size()) return anim();
    const Duration time = index == 0 ? 200ms : 100ms;
    tween("c" + std::to_string(index + 1), *circles_[index], {.alpha = 1}, time)
        .then([this, index] { ripple(index + 1); });
}

}  // namespace dovrana
