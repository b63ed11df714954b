/*
 * Gives the reception its touchable parts: doors that knock when grabbed, a speech bubble that
 * passes a touch on to its door, and a home button that goes to the menu. The reception's
 * `stars_active` holds them back: a door refuses the grab, the bubble ignores the press, and the
 * home button clicks but does not leave. The bubble has to be shown first, since it starts
 * invisible, and after one full touch it ignores the rest.
 */
#include "clinic/reception/widgets.hpp"

#include "clinic/reception/desk_props.hpp"
#include "clinic/reception/reception.hpp"

namespace dovrana {

Door::Door(Group& parent, Reception& reception, int door_index, Vec2 place)
    : GameObject(parent, reception.context()), icon(door_index) {
    move_to(place);
    new_image(reception_picture(door_spec(icon).image), {75, 89});
    on_grab(*this, {.accept = [&reception] { return !reception.stars_active; },
                    .began = [this, &reception](const Touch&) { reception.knock(*this); }});
}

void Door::add_vacation() {
    vacation = true;
    new_image(out_of_office_picture("out_of_office.png"), {65, 52}, {0, -50}).set_scale(0.5f);
}

SpeechBubble::SpeechBubble(Group& parent, Reception& reception, int door_index, Vec2 place)
    : GameObject(parent, reception.context()),
      icon(door_index),
      reception_(reception),
      front_(*add_layer("front")) {
    move_to(place);
    visible = false;
    alpha = 0;
    const DoorSpec& door = door_spec(icon);
    front_.new_image(reception_picture("bubble.png"), {122, 74});
    front_.new_image(reception_picture(door.icon), door.icon_size, {13, -5});
    on_touch(*this, [this](const Touch& touch) { follow(touch); });
}

void SpeechBubble::show() {
    visible = true;
    alpha = 1;
    set_scale(0.001f);
    // A pop that is still running would pull at the same scale, and the name will only lead to the
    // newest tween.
    cancel_transition("show");
    tween("show", *this, {.scale = 1}, 750ms, easing::out_elastic);
    sounds().play_sound("ui_bubble_speach");
}

void SpeechBubble::bounce() {
    // Only the inner layer bounces, so this does not disturb the scale that `show` animates on the
    // bubble itself.
    ui_effects().house_bounce(front_, bounce_times::steady);
}

// `on_grab` would not do here: it gives the focus back before its release step, while this touch
// must hold it through the bounce.
void SpeechBubble::follow(const Touch& touch) {
    if (touched_once) return;
    if (touch.began() && !reception_.stars_active) {
        take_focus();
        sounds().play_sound("touch");
        reception_.active = false;
    } else if (touch.released() && has_focus()) {
        // The focus is kept until the door takes it over, so nothing else can be touched meanwhile.
        touched_once = true;
        ui_effects().house_bounce(*this, bounce_times::slow, {.callback = [this] {
            reception_.door(icon).tap();
            release_focus();
        }});
    }
}

ReceptionHomeButton::ReceptionHomeButton(Group& parent, Reception& reception, Vec2 place)
    : GameObject(parent, reception.context()), front_(*add_layer("front")) {
    move_to(place);
    front_.new_image("images/ui/home_button.png", {58, 58});
    const auto leave = [this, &reception](const Touch&) {
        if (reception.stars_active) return;
        ui_effects().house_bounce(*this, bounce_times::brisk,
                                  {.callback = [this] { context().go_to("menu"); }});
    };
    on_grab(*this, {.began = [this](const Touch&) { sounds().buttonSound(); }, .released = leave});
}

void ReceptionHomeButton::bounce() {
    squash(*this, "bounce_front", front_);
}

}  // namespace dovrana
