#pragma once

#include "engine/group.hpp"
#include "platform/files.hpp"

namespace dovrana {

/// Icons side by side that shrink away from the middle of the screen. The row follows a finger,
/// glides on after it, and never lets either end past the middle.
class IconRow : public Group {
public:
    IconRow(Group& parent, Size icon_size, Vec2 start);

    /// After each frame of a glide, with the x of the first icon.
    std::function<void(float)> glided;

    /// False, and the row is as it was, for a picture that does not load.
    bool add_icon(const std::string& path, Directory directory, Callback tapped);

    void stop_inertia() { inertia_.cancel(); }

private:
    struct Grip {
        float offset = 0;  // from the icon's middle, in its own coordinates
        Touch start;
        Rect bounds;
    };

    void grip(std::size_t index, const Touch& touch);
    void drag(const Touch& touch);
    bool is_tap(const Touch& touch) const;
    void fling(const Touch& touch);
    void glide(float frames);

    void lay_out(std::size_t from);
    void place_beside(Node& icon, const Node& neighbour, float side, float row_middle) const;
    static float scale_at(float place, float row_middle);
    float middle() const;

    /// Pulls an end that is past the middle back to it, and answers the index of its icon.
    std::optional<std::size_t> hold_ends();

    Size icon_size_;
    Vec2 start_;
    std::vector<Node*> icons_;
    std::size_t anchor_ = 0;  // the icon that moves; the others follow
    Grip grip_;
    float velocity_ = 0;  // units per millisecond
    TaskHandle inertia_;
};

}  // namespace dovrana
