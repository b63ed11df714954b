#pragma once

#include "engine/group.hpp"

namespace dovrana {

/// A button with one face at rest and another while a finger is on it.
class Button : public Group {
public:
    /// An empty button, whose faces are the caller's to fill.
    explicit Button(Group& parent);
    Button(Group& parent, const std::string& image, const std::string& pressed_image, Size size);

    Group& face;
    Group& pressed_face;

    /// While false it swallows touches and does nothing.
    bool enabled = true;

    /// Each phase of a press. A release outside the button arrives as "cancelled".
    Signal<const Touch&> event;

    /// A release on the button.
    Signal<> released;

private:
    void follow(Touch touch);
};

}  // namespace dovrana
