/*
 * Lays out a row of icons from one anchor icon, and moves the row by moving that icon and placing
 * the others beside it. A touch goes through `grip`, then `drag`, and its release is either a tap
 * or a `fling`, which runs `glide` on each frame until the speed has died away. Dragging and
 * gliding both end in `hold_ends`, which needs at least one icon.
 */
#include "services/promotion/icon_row.hpp"

#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "toolkit/screen_frame.hpp"

namespace dovrana {
namespace {

constexpr float gap = 10;
constexpr float icon_anchor_y = 0.72f;
constexpr float vanishing_distance = 500;
// Stays above zero, since a negative scale would mirror an icon and draw its neighbours over it.
constexpr float least_scale = 0.01f;
constexpr float tap_slack = 10;

constexpr Duration nominal_frame = 33.333ms;
constexpr float speed_factor = 30;
constexpr float friction = 0.9f;
// A glide that starts at 0.5 falls below this after 38 frames.
constexpr float least_velocity = 0.01f;
constexpr float spring_back_velocity = 0.2f;

}  // namespace

IconRow::IconRow(Group& parent, Size icon_size, Vec2 start)
    : Group(parent), icon_size_(icon_size), start_(start) {}

bool IconRow::add_icon(const std::string& path, Directory directory, Callback tapped) {
    auto& icon = add<Image>(path, icon_size_, directory);
    if (!icon.alive()) return false;
    icon.anchor.y = icon_anchor_y;
    icon.move_to(start_);

    const auto released = [this, tapped = std::move(tapped)](const Touch& touch) {
        if (touch.phase == TouchPhase::cancelled) return;
        if (is_tap(touch)) return tapped();
        fling(touch);
    };
    // The index is taken before `push_back`, so it is the one this icon is about to get.
    on_grab(icon,
            {.began = [this, index = icons_.size()](const Touch& touch) { grip(index, touch); },
             .moved = [this](const Touch& touch) { drag(touch); },
             .released = released});
    icons_.push_back(&icon);
    lay_out(0);
    return true;
}

void IconRow::grip(std::size_t index, const Touch& touch) {
    // A glide still running would go on moving the row under the finger.
    stop_inertia();
    anchor_ = index;
    const Node& icon = *icons_[index];
    grip_ = {icon.to_local(touch.position).x, touch, icon.bounds()};
}

void IconRow::drag(const Touch& touch) {
    icons_[anchor_]->x = to_local(touch.position).x - grip_.offset;
    lay_out(anchor_);
    hold_ends();
}

/// A row too short to reach the middle jumps there at the finger's first tremble, so the place
/// where the icon was counts as well.
bool IconRow::is_tap(const Touch& touch) const {
    return std::abs(touch.position.x - grip_.start.position.x) < tap_slack &&
           (icons_[anchor_]->bounds().contains(touch.position) ||
            grip_.bounds.contains(touch.position));
}

void IconRow::fling(const Touch& touch) {
    // At least 1 ms, so that a press and release at the same time do not divide by zero. The speed
    // is the average over the whole touch: 300 units in 200 ms give 1.5.
    const Duration time = std::max<Duration>(touch.time - grip_.start.time, 1ms);
    velocity_ = (touch.position.x - grip_.start.position.x) / static_cast<float>(time.count());
    inertia_ = on_frame([this, first = true]() mutable {
        const Duration step = std::exchange(first, false) ? nominal_frame : engine().clock.step();
        glide(static_cast<float>(step / nominal_frame));
    });
}

void IconRow::glide(float frames) {
    icons_[anchor_]->x += speed_factor * velocity_ * frames;
    velocity_ *= friction;
    if (std::abs(velocity_) < least_velocity) stop_inertia();
    lay_out(anchor_);

    // The end that was pulled back becomes the anchor and is sent the other way, so the first icon
    // drifts left and the last one right.
    if (const auto end = hold_ends()) {
        anchor_ = *end;
        velocity_ = anchor_ == 0 ? -spring_back_velocity : spring_back_velocity;
        if (icons_.size() == 1) stop_inertia();  // it would bounce between its two ends for ever
    }
    if (glided) glided(icons_.front()->x);
}

std::optional<std::size_t> IconRow::hold_ends() {
    const bool first_is_past = icons_.front()->x > middle();
    if (!first_is_past && icons_.back()->x >= middle()) return std::nullopt;
    const std::size_t end = first_is_past ? 0 : icons_.size() - 1;
    icons_[end]->x = middle();
    lay_out(end);
    return end;
}

// Works outwards from the anchor, because each icon needs the final place and scale of its inner
// neighbour.
void IconRow::lay_out(std::size_t from) {
    // Moving the icons does not move the row, so its middle is worked out once.
    const float row_middle = middle();
    icons_[from]->set_scale(scale_at(icons_[from]->x, row_middle));
    for (std::size_t i = from + 1; i < icons_.size(); ++i) {
        place_beside(*icons_[i], *icons_[i - 1], 1, row_middle);
    }
    for (std::size_t i = from; i > 0; --i) {
        place_beside(*icons_[i - 1], *icons_[i], -1, row_middle);
    }
}

// The scale is judged one full width away, since the real place depends on the scale. With a width
// of 100 beside an icon in the middle, the scale is 0.8 and the distance 50 * 1.8 + 10 = 100.
void IconRow::place_beside(Node& icon, const Node& neighbour, float side, float row_middle) const {
    const float width = icon_size_.width;
    icon.set_scale(scale_at(neighbour.x + side * width, row_middle));
    icon.x = neighbour.x + side * (width / 2 * (neighbour.scale_x + icon.scale_x) + gap);
}

float IconRow::scale_at(float place, float row_middle) {
    const float scale = 1 - std::abs(place - row_middle) / vanishing_distance;
    return scale > 0 ? scale : least_scale;
}

float IconRow::middle() const {
    return to_local(content_center).x;
}

}  // namespace dovrana
