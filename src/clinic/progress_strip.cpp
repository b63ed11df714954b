/*
 * Draws a coloured fill over a black bar and animates its width as steps are added or taken away.
 */
#include "clinic/progress_strip.hpp"

namespace dovrana {
namespace {

constexpr float thickness = 4;

}  // namespace

ProgressStrip::ProgressStrip(Group& parent, Context& context, int steps, Color color)
    : GameObject(parent, context),
      barLength(visible_area().width()),
      step(barLength / steps),
      progress_(new_rect({0, thickness}, color, {-visible_area().width() / 2, 0})) {
    move_to({center_x, visible_area().bottom - 10});
    // With the anchor at the left end, a change of width moves the right end only.
    progress_.anchor.x = 0;
    new_rect({visible_area().width(), thickness}, colors::black).to_back();
}

TweenHandle ProgressStrip::advance(double steps, Duration time) {
    // The sum changes before the tween runs, so is_full() can be true while the fill is still
    // growing. On a bar 320 wide with 10 steps, advance(2) adds 64.
    progressLength += steps * step;
    const auto width = static_cast<float>(progressLength);
    if (time <= 0ms) progress_.width = width;
    return tween(steps < 0 ? "squeezeProgress" : "stretchProgress", progress_, {.width = width},
                 time);
}

}  // namespace dovrana
