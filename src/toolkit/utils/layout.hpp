#pragma once

#include <string>

namespace dovrana {

class Context;

struct Density {
    std::string suffix;  // "" or "-hd"
    float sizeMultiply = 1;
    double scale = 1;  // pixels per content unit
};

/// Places things from the edges of the visible area.
class Layout {
public:
    explicit Layout(Context& context) : context_(context) {}

    /// So far below the top edge, and below the room kept there for a banner.
    float calcY(float y) const;

    /// As far above the bottom edge as `y` is above the bottom of the content area.
    float calcYBottom(float y) const;

    Density getSuffix() const;

private:
    Context& context_;
};

}  // namespace dovrana
