#pragma once

#include "engine/group.hpp"
#include "engine/text.hpp"
#include "toolkit/screen_frame.hpp"

namespace dovrana {

/// A two-state button with a face for each state. It flips as the finger goes down.
class Toggle : public Group {
public:
    /// Each face is its image at the size if both lengths are given, or else its text, or else its
    /// image as it is.
    struct Params {
        std::string on;
        std::optional<float> onWidth, onHeight;
        std::string onText;
        std::string off;
        std::optional<float> offWidth, offHeight;
        std::string offText;
        std::string_view font = system_font;
        float textSize = 16;
        Color textColorOn = colors::white;
        std::optional<Color> textColorOff;  // that of on
        ReferencePoint referencePoint = ReferencePoint::center;
        bool state = true;
        std::function<void(Toggle&)> callback;
    };

    /// Throws without parameters.
    explicit Toggle(Group& parent, const std::optional<Params>& params = std::nullopt);

    bool state() const { return state_; }
    void setState(bool state, bool fire = false);

    /// Off, it lets every touch pass.
    void setEnabled(bool flag) { enabled_ = flag; }

private:
    struct Face {
        const std::string& image;
        std::optional<float> width, height;
        const std::string& text;
        Color text_color;

        bool is_text() const { return !(width && height) && !text.empty(); }
    };

    Leaf& add_face(const Face& face, const Params& params);

    Handle<Leaf> on_, off_;
    std::function<void(Toggle&)> callback_;
    bool state_ = true;
    bool enabled_ = true;
};

}  // namespace dovrana
