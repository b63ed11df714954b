/*
 * Spreads a row of bottles out from one anchored bottle and sizes and fades each by its distance
 * from the middle of the screen. A drag goes through put(), which places the held bottle and then
 * stops the row at its ends. A release is either a tap, which reports the bottle, or starts a
 * settling that brings the centred bottle into the middle. Each change of place ends in
 * lay_out_around(), which works outwards because a bottle's place depends on the size of the one
 * before it.
 */
#include "rooms/peanut/slider.hpp"

#include <cmath>

namespace dovrana {
namespace {

constexpr float falloff = 300;
constexpr float cut_off = 140;
constexpr float gap = 10;
constexpr float tap_slack = 10;

}  // namespace

Slider::Slider(Group& parent, Context& context, Params params)
    : GameObject(parent, context), params_(std::move(params)) {
    for (int index = 0; index < count; ++index) {
        Image& bottle =
            new_image("images/lotion_color_pop_up/" + numbered("bottle_color", index + 1) + ".png",
                      {70, 114}, {params_.start_x, params_.start_y});
        bottle.anchor.y = 0.75f;
        bottles_.at(index) = &bottle;
        const auto step = [this, index](const Touch& touch) { follow(index, touch); };
        on_grab(bottle, {.began = step, .moved = step, .released = step});
    }
    // All the bottles still share start_x here; the third keeps it and the others spread out from
    // it.
    lay_out_around(2);
}

void Slider::follow(int index, const Touch& touch) {
    const Node& bottle = *bottles_.at(index);
    // Every phase of a touch calls off a settling still to come, or the row would jump away under
    // the finger.
    cancel_timer("settle");
    if (touch.began()) {
        grab_x_ = bottle.to_local(touch.position).x;
        touch_down_x_ = touch.position.x;
        return;
    }
    if (touch.moved()) return put(index, touch.position.x - grab_x_);

    // This also renews centered_ from the places the last move left; the settling below reads it.
    lay_out_around(centered_);
    if (touch.phase == TouchPhase::ended && bottle.bounds().contains(touch.position) &&
        std::abs(touch.position.x - touch_down_x_) < tap_slack) {
        sounds().buttonSound();
        if (params_.item_callback) params_.item_callback(index + 1, bottle.x);
    } else {
        after("settle", 0ms, [this] { put(centered_, center_x); });
    }
}

/// Moves the row by one of its bottles, but no further than brings an end into the middle.
void Slider::put(int index, float place) {
    const auto anchor_at = [this](int anchor, float anchor_x) {
        bottles_.at(anchor)->x = anchor_x;
        lay_out_around(anchor);
    };
    anchor_at(index, place);
    if (bottles_.front()->x > center_x) anchor_at(0, center_x);
    if (bottles_.back()->x < center_x) anchor_at(count - 1, center_x);
}

void Slider::lay_out_around(int index) {
    const auto off_center = [](const Node* bottle) { return std::abs(bottle->x - center_x); };
    const auto nearer = [&](const Node* a, const Node* b) { return off_center(a) < off_center(b); };
    centered_ = static_cast<int>(std::min_element(bottles_.begin(), bottles_.end(), nearer) -
                                 bottles_.begin());

    fit_to(index, bottles_.at(index)->x);
    for (const int way : {1, -1}) {
        const auto side = static_cast<float>(way);
        for (int next = index + way; next >= 0 && next < count; next += way) {
            const Node& previous = *bottles_.at(next - way);
            // With the anchor in the middle and size_x 96, the next bottle is sized for 96 away, 1
            // - 96 / 300 = 0.68, and put at 96 * (1 + 0.68) / 2 + 10 = 90.64. The one after it is
            // sized for 186.64, beyond cut_off, and gets 0.01.
            const float scale = fit_to(next, previous.x + side * params_.size_x);
            bottles_.at(next)->x =
                previous.x + side * (params_.size_x * (previous.scale_x + scale) / 2 + gap);
        }
    }
}

/// Gives a bottle the size and the alpha that belong to a place.
float Slider::fit_to(int index, float place) {
    const float away = std::abs(place - center_x);
    const float scale = away > cut_off ? 0.01f : 1 - away / falloff;
    bottles_.at(index)->set_scale(scale);
    return bottles_.at(index)->alpha = scale;
}

}  // namespace dovrana
