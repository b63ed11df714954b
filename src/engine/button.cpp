/*
 * Turns the touches of a grab into a press: follow() swaps the faces as the finger enters and
 * leaves, passes the touch on through `event`, and emits `released` when it ends inside.
 */
#include "engine/button.hpp"

#include "engine/engine.hpp"

namespace dovrana {

Button::Button(Group& parent)
    : Group(parent),
      face(new_group()),
      pressed_face(new_group()),
      event(engine().supervisor, "a button listener"),
      released(engine().supervisor, "a button listener") {
    pressed_face.visible = false;
    const auto step = [this](const Touch& touch) { follow(touch); };
    on_grab(*this,
            {.accept = [this] { return enabled; }, .began = step, .moved = step, .released = step});
}

Button::Button(Group& parent, const std::string& image, const std::string& pressed_image, Size size)
    : Button(parent) {
    face.new_image(image, size);
    pressed_face.new_image(pressed_image, size);
}

void Button::follow(Touch touch) {
    const bool inside = enabled && bounds().contains(touch.position);
    pressed_face.visible = inside && !touch.released();
    face.visible = !pressed_face.visible;
    // Changed before the emit, so that listeners and the test for `released` see the same phase.
    if (touch.released() && !inside) touch.phase = TouchPhase::cancelled;
    event.emit(touch);
    // A listener may have destroyed the button by now.
    if (touch.phase == TouchPhase::ended && alive()) released.emit();
}

}  // namespace dovrana
