#include "toolkit/debug/console.hpp"

#include "engine/text.hpp"
#include "toolkit/context.hpp"

namespace dovrana {

Console::Console(Context& context)
    : console_height(context.visible_area.height()), context_(context) {}

void Console::start(const Options& options) {
    console_height = options.height.value_or(console_height);
    font_color = options.font_color.value_or(font_color);
    font_size = options.font_size.value_or(font_size);
    terminal = options.terminal.value_or(terminal);
    stop();
    group_ = context_.engine().stage.root.new_group();
}

void Console::stop() {
    if (group_) group_->destroy();
}

void Console::print(const std::string& text, std::optional<Color> color) {
    if (!enabled()) return;
    if (terminal) context_.system().print("> (" + std::to_string(context_.now()) + "): " + text);

    const Rect& screen = context_.visible_area;
    const auto earlier = group_->children();
    const float top = earlier.empty() ? screen.top : earlier.back()->bounds_in_parent().bottom;
    Text& line = group_->new_text(
        "> " + text, {system_font_bold, font_size, color.value_or(font_color), screen.width()});
    line.anchor = {};
    line.move_to({screen.left, top});

    group_->to_front();
    group_->y = screen.bottom - (top + line.height);
    for (Node* old : earlier) {
        if (old->bounds().top < screen.bottom - console_height) old->destroy();
    }
}

}  // namespace dovrana
