#pragma once

#include "engine/fonts.hpp"
#include "engine/group.hpp"

#include <optional>
#include <string>

namespace dovrana {

/// A text, or an image if one is named, that pops up, rises and fades.
struct FloatingLabel {
    std::string text = "x";
    std::string font{system_font_bold};
    float size = 16;
    Color color;
    std::string image;
    float width = 100;
    float height = 100;
    float x = 0;
    float y = 0;
    Handle<Group> group;  // empty: over the whole game
    bool fixed = false;   // it does not rise
    float distance = 50;
    Duration delay{};
    Duration scalein_time = 250ms;
    Duration fadeout_delay = 100ms;
    Duration fadeout_time = 250ms;
    int cnt = 1;  // so many of them, `cnt_delay` apart
    Duration cnt_delay{};
};

class Osd {
public:
    explicit Osd(Engine& engine) : engine_(engine) { init(); }

    /// Does nothing between `destroy` and `init`.
    void show(const FloatingLabel& label);

    /// Cancels the labels to come and removes those on the screen.
    void destroy();
    void init();

private:
    void start(const FloatingLabel& label, Group& parent);

    Engine& engine_;
    std::optional<Actor> pending_;
    std::vector<Handle<Node>> labels_;
};

}  // namespace dovrana
