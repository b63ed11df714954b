#pragma once

#include "engine/group.hpp"

#include <optional>
#include <string>

namespace dovrana {

class Context;

/// Lines of text over the game, the newest at the bottom.
class Console {
public:
    /// What is left out stays as it was.
    struct Options {
        std::optional<float> height;
        std::optional<Color> font_color;
        std::optional<float> font_size;
        std::optional<bool> terminal;
    };

    explicit Console(Context& context);

    float console_height;
    Color font_color = colors::green;
    float font_size = 8;
    bool terminal = false;  // lines also go to the standard output

    bool enabled() const { return static_cast<bool>(group_); }

    /// The oldest first.
    std::vector<Node*> lines() const { return group_ ? group_->children() : std::vector<Node*>{}; }

    void start(const Options& options = {});
    void stop();

    void print(const std::string& text, std::optional<Color> color = std::nullopt);

    /// Prints what the system tells of itself, and "nil" for what it does not.
    void info();

private:
    Context& context_;
    Handle<Group> group_;
};

}  // namespace dovrana
