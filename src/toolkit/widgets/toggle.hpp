#pragma once

#include "engine/group.hpp"
#include "engine/text.hpp"
#include "toolkit/screen_frame.hpp"

namespace dovrana {

/// A two-state button with a face for each state. It flips as the finger goes down.
class Toggle : public Group {
public:
    /// The image at the size if that is given, or else the text, or else the image as it is.
    struct Face {
        std::string image;
        std::optional<Size> size;
        std::string text;
        std::optional<Color> text_color;  // white for on; for off, that of on

        bool is_text() const { return !size && !text.empty(); }
    };

    struct Params {
        Face on, off;
        std::string_view font = system_font;
        float textSize = 16;
        ReferencePoint referencePoint = ReferencePoint::center;
        bool state = true;
        std::function<void(Toggle&)> callback;
    };

    /// Throws without parameters.
    explicit Toggle(Group& parent, const std::optional<Params>& params = std::nullopt);

    bool state() const { return state_; }
    void setState(bool state, bool fire = false);
    void setEnabled(bool flag) { enabled_ = flag; }

private:
    Leaf& add_face(const Face& face, const Params& params);

    Handle<Leaf> on_, off_;
    std::function<void(Toggle&)> callback_;
    bool state_ = true;
    bool enabled_ = true;
};

}  // namespace dovrana
