#pragma once

#include "engine/group.hpp"
#include "engine/text.hpp"

/// The widgets of the older title scene.
namespace dovrana::ui {

struct ButtonEvent {
    enum class Phase { press, release };

    Phase phase;
    std::string id;
};

/// Each callback answers whether the touch is consumed. `onEvent` stands in for the other two.
struct ButtonParams {
    std::string defaultSrc;
    float defaultX = 0, defaultY = 0;  // its size
    std::string overSrc;
    float overX = 0, overY = 0;
    float x = 0, y = 0;

    std::string text;
    std::string_view font = system_font_bold;
    float size = 20;
    Color textColor;
    float offset = 0;      // of the label, downward
    bool outline = false;  // the label needs no outline added

    std::string id;
    bool multiClick = false;  // without it `onRelease` comes only once
    std::function<bool(const ButtonEvent&)> onEvent;
    std::function<bool(const Touch&)> onPress;
    std::function<bool(const Touch&)> onRelease;
};

/// An image button with a pressed face and a label. Null without a `defaultSrc`.
Group* newButton(Group& parent, const ButtonParams& params);

struct LabelParams {
    Rect bounds;
    std::string text;
    float size = 20;
    std::string_view font = system_font_bold;
    Color textColor;
    TextAlign align = TextAlign::center;
};

/// A text that stays aligned in its box when its text changes.
class Label : public Text {
public:
    Label(Group& parent, const LabelParams& params);

    using Text::text;
    void text(std::string value) { set_text(std::move(value)); }
    void setFillColor(Color fill) { color = fill; }
};

Label& newLabel(Group& parent, const LabelParams& params);

}  // namespace dovrana::ui
