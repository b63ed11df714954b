/*
 * Builds the touchable things on the reception desk from a table of specs. add_desk_props()
 * creates one prop per row and keeps it in the owner's items under its key. A touch plays the
 * prop's sound, then either rings it or bounces it as a whole. ring() and bounce() instead move
 * the two picture layers under the same pair of tween names.
 */
#include "clinic/reception/desk_props.hpp"

#include "clinic/reception/doors.hpp"

namespace dovrana {
namespace {

constexpr DeskProp::Spec props[] = {
    {"phone", "phone_2.png", "phone_shadow.png", {91, 93}, 1, {-50, -115}, "telephone_ring", true},
    {"paper", "paper.png", "", {139, 120}, 0.5f, {0, -70}, "paper"},
    {"pen", "pen_2.png", "pen_shadow.png", {48, 35}, 0.5f, {70, -85}, "pencil"},
    {"plant", "plant.png", "", {92, 172}, 0, {50, -150}, "plant"},
    {"journal", "journal.png", "", {62, 105}, 0, {0, 0}, "book", false, {0, 1}},
};

}  // namespace

DeskProp::DeskProp(Group& parent, Context& context, const Spec& spec)
    : GameObject(parent, context), back_(*add_layer("back")), front_(*add_layer("front")) {
    // The edge is a fraction of the screen's width: the phone has 1 and {-50, -115}, so it stands
    // 50 left of the right edge and 115 above the bottom.
    move_to(visible_area().point(spec.edge, 1) + spec.offset);
    if (!spec.shadow.empty()) back_.new_image(reception_picture(spec.shadow), spec.size);
    front_.new_image(reception_picture(spec.image), spec.size).anchor = spec.anchor;

    on_grab(*this, {.began = [this, spec](const Touch&) {
        sounds().play_sound(spec.sound);
        spec.rings ? ring() : ui_effects().house_bounce(*this, bounce_times::steady);
    }});
}

void DeskProp::bounce() {
    squash(*this, "bounce_front", front_);
    squash(*this, "bounce_back", back_);
}

void DeskProp::ring() {
    std::vector<TweenStep> swings;
    // Ten swings of 75 ms take 750 ms; the closing 0 leaves the pictures upright.
    for (const int angle : {4, -4, 4, -4, 4, -4, 4, -4, 4, 0}) {
        swings.push_back({{.rotation = angle}, 75ms});
    }
    tween_steps(*this, "bounce_front", front_, swings);
    tween_steps(*this, "bounce_back", back_, swings);
}

void add_desk_props(GameObject& owner, Group& layer) {
    for (const DeskProp::Spec& spec : props) {
        owner.items.keep(spec.key, layer.add<DeskProp>(owner.context(), spec));
    }
}

void squash(Actor& owner, std::string name, Group& layer) {
    tween_steps(owner, std::move(name), layer,
                {{{.scale_x = 1.05f, .scale_y = 0.95f}, 100ms, easing::out_sine},
                 {{.scale = 1}, 750ms, easing::out_elastic}});
}

}  // namespace dovrana
