/*
 * Plays the ending as a chain of steps: the screen dims, the chart pops up, its rows are marked in
 * turn, and then the two buttons grow one after the other. Each step is started by the end of the
 * one before or by a repeating timer. The count of marked rows picks the next row and tells when
 * the chart is done.
 */
#include "minigames/popup_allergic.hpp"

#include "clinic/popup_parts.hpp"

namespace dovrana {
namespace {

struct Row {
    float y;
    std::string_view room;
};

// In the order of AllergyRow. Its values start at 1, so a row's index is its value less one.
constexpr std::array rows{Row{-111, "doctors_office_peanuts"}, Row{-53, "doctors_office_bee"},
                          Row{4, "doctors_office_seafood"}, Row{62, "doctors_office_pollen"}};

/// A picture that is yet to pop up. The group around it grows even if the picture does not load.
Group& add_speck(Group& card, const std::string& image, Size size, Vec2 place = {}) {
    // The holder is scaled rather than the image, so callers animate and place the group.
    Group& holder = card.new_group(place);
    holder.new_image(image, size);
    holder.set_scale(speck);
    return holder;
}

std::string picture(std::string_view name) {
    return "images/allergic_to_pop_up/" + std::string(name);
}

}  // namespace

AllergyCard::AllergyCard(Group& parent, Context& context, AllergyRow allergyID)
    : GameObject(parent, context), allergicTo_(allergyID) {
    Rectangle& dimming = add_dimming(*this, *this);
    Group& chart = add_speck(*this, picture("alergic_to.png"), {289, 400});
    tween(dimming, {.alpha = 0.5f}, 1500ms).then([this, &chart] {
        sounds().play_sound("popup_alergic_to");
        tween(chart, {.scale = 1}, 500ms, easing::out_back).then([this] { draw_check_signs(); });
    });
}

void AllergyCard::draw_check_signs() {
    sounds().play_sound("button_show");
    // Runs once per row, so the index in mark_next_row stays in range.
    every(600ms, rows.size(), [this] { mark_next_row(); });
}

void AllergyCard::mark_next_row() {
    // The count goes up here, so below it is the number of the row just marked, counted from 1.
    // For pollen, which is 4, the first three rows get a cross and the last a tick.
    const Vec2 place{90, rows.at(rows_marked_++).y};
    const bool ticked = rows_marked_ == static_cast<int>(allergicTo_);
    sounds().play_sound(ticked ? "alergic_to_positive" : "alergic_to_negative");
    Group& sign = ticked ? add_speck(*this, picture("v.png"), {45, 35}, place)
                         : add_speck(*this, picture("x_alergic_to.png"), {25, 25}, place);
    tween(sign, {.scale = 1}, 400ms, easing::out_back);
    if (rows_marked_ < std::ssize(rows)) return;

    // The second button is asked for only when the first has grown, so the way to the reception
    // can be used a moment earlier.
    show_button("button_reception.png", {47, 47}, -70, "scene_reception", [this](Node&) {
        const std::string_view room = rows.at(static_cast<int>(allergicTo_) - 1).room;
        show_button("nutton_next.png", {56, 56}, 70, room, [this](Node& next) {
            // Five steps of 120 ms make the pulse, and the last holds scale 1 for 2 seconds, so
            // the loop repeats every 2.6 seconds.
            ui_effects().bounce(next, {.times = {120ms, 120ms, 120ms, 120ms, 120ms, 2000ms},
                                       .scales = {1.2f, 0.9f, 1.1f, 0.95f, 1, 1},
                                       .chain = {.loop = true}});
        });
    });
}

// The scene name is kept as a view until the button is pressed, so its text must outlive the card,
// as the literals passed here do.
void AllergyCard::show_button(std::string_view image, Size size, float button_x,
                              std::string_view scene, std::function<void(Node&)> grown) {
    sounds().play_sound("button_show");
    Group& button = add_speck(*this, ui_picture(image), size, {button_x, 140});
    const auto press = [this, &button, scene](const Touch&) {
        // The next button may be caught in the middle of its pulse, so its size is reset before
        // the press bounce.
        button.set_scale(1);
        engine().scenes.approach(scene);
        ui_effects().house_bounce(button, bounce_times::brisk,
                                  {.callback = [this, scene] { context().go_to(scene, 200ms); }});
    };
    tween(button, {.scale = 1}, 250ms, easing::out_elastic).then([this, &button, press, grown] {
        // Touch is attached only after the growth has ended, so a button that is still growing
        // cannot be pressed.
        on_grab(button,
                {.began = [this](const Touch&) { sounds().buttonSound(); }, .released = press});
        grown(button);
    });
}

}  // namespace dovrana
