/*
 * Runs the gift box on the reception desk. The lid wiggles until a touch opens the box; the first
 * opening sends out stars one by one and records the time of the gift. A timer then lowers the
 * lid, after which the box can be touched again. While this goes on, active_ blocks further
 * touches and the reception's stars_active tells the rest of the scene.
 */
#include "clinic/reception/gift_box.hpp"

#include "clinic/reception/reception.hpp"

namespace dovrana {
namespace {

constexpr int gift_stars = 3;
constexpr Size box_size{77, 87};
constexpr Vec2 lid_rest{12, -37};
constexpr TweenGoal lid_at_rest{.x = lid_rest.x, .y = lid_rest.y, .rotation = 0};

}  // namespace

GiftBox::GiftBox(Group& parent, Reception& reception, Vec2 place)
    : GameObject(parent, reception.context()),
      reception_(reception),
      back_(*add_layer("back")),
      middle_(*add_layer("middle")),
      front_(*add_layer("front")),
      lid_(front_.new_group(lid_rest)) {
    move_to(place);
    back_.new_image(reception_picture("present_1.png"), box_size);
    // The lid's group already exists in this layer, so the box front has to go behind it.
    front_.new_image(reception_picture("present_2f.png"), box_size).to_back();
    lid_.new_image(reception_picture("present_2.png"), {67, 41});
    on_grab(*this,
            {.accept = [this] { return !active_; }, .began = [this](const Touch&) { open(); }});
    bounce();
}

void GiftBox::bounce() {
    every("bounce", 3000ms, forever, [this] {
        // Eight moves of 75 ms make a wiggle of 600 ms, ending at rest so that the next one starts
        // from the same pose.
        std::vector<TweenStep> wiggle{{{.y = lid_rest.y - 3, .rotation = 2}, 75ms}};
        for (const int angle : {-2, 2, -2, 2, -2, 2}) wiggle.push_back({{.rotation = angle}, 75ms});
        wiggle.push_back({lid_at_rest, 75ms});
        tween_steps(*this, "present_top", lid_, wiggle);
    });
}

void GiftBox::open() {
    // The wiggle must stop first, or it would pull at the lid while it is being raised.
    cancel_timer("bounce");
    cancel_transition("present_top");
    tween("present_top", lid_, lid_at_rest, 75ms);
    sounds().play_sound("box");
    active_ = reception_.stars_active = true;

    tween("present_top_up_transition", lid_, {.y = lid_.y - 20, .rotation = -20}, 500ms,
          easing::out_sine)
        .then([this] {
            // The exchange yields the old value, so hand_out_stars() runs on the first opening and
            // is skipped on later ones.
            if (!std::exchange(emptied_, true)) hand_out_stars();
            after("starTimer", 4000ms, [this] { close(); });
        });
}

void GiftBox::hand_out_stars() {
    send_star();
    // One star has just left, so two more follow, at 1.3 and 2.6 seconds, before the lid starts to
    // close at 4.
    every("giving_timer", 1300ms, gift_stars - 1, [this] { send_star(); });
    context().database.new_record();
    // This is the time from which is_gift_due() counts a day.
    context().database.setGift(context().now());
}

void GiftBox::send_star() {
    reception_.star_counter().add_coins(1, {.from = {10, -27},
                                            .group = &middle_,
                                            .offset = {x, y - 10},
                                            .gift = true,
                                            .callback = [this] {
                                                if (++stars_landed_ < gift_stars) return;
                                                reception_.stars_active = false;
                                            }});
}

void GiftBox::close() {
    tween("present_top_down_transition", lid_, lid_at_rest, 500ms, easing::out_sine).then([this] {
        // A later opening sends no stars whose landing could clear stars_active, so it is cleared
        // here as well.
        active_ = reception_.stars_active = false;
    });
}

}  // namespace dovrana
