#include "toolkit/debug/console.hpp"

#include "engine/text.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

std::string name_of(OperatingSystem os) {
    if (os == OperatingSystem::android) return "Android";
    return os == OperatingSystem::ios ? "iOS" : "Windows";
}

}  // namespace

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
    const auto earlier = lines();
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

void Console::info() {
    const SystemInfo& system = context_.system().info();
    const Settings& build = context_.tovaro_settings;
    const bool android = system.os == OperatingSystem::android;
    const std::string none;
    const std::pair<std::string, std::string> items[] = {
        {"Android app version code", none},
        {"Android app package name", android ? system.bundle_id : none},
        {"Android display approximate dpi", none},
        {"Android display density name", none},
        {"Android display width in inches", none},
        {"Android display height in inches", none},
        {"Android display x dpi", none},
        {"Android display y dpi", none},
        {"app name", build.appName},
        {"app version text", system.app_version},
        {"architecture", system.architecture},
        {"build", system.build},
        {"device id", none},
        {"environment", system.is_simulator() ? "simulator" : "device"},
        {"iOS advertising identifier", none},
        {"iOS advertising tracking", none},
        {"iOS vendor identifier", none},
        {"model", system.model},
        {"name", none},
        {"platform name", name_of(system.os)},
        {"platform version", system.os_version},
        {"maximum texture size", std::to_string(Codecs::max_image_side)},
        {"maximum texture units", none},
        {"target app store", name_of(build.targetPlatform)},
        {"texture memory used", std::to_string(context_.engine().pictures.bytes())},
        {"version", build.version_text()},
    };
    print("-- SYS INFO ---------------------------------------------");
    for (const auto& [name, value] : items) print(name + ": " + (value.empty() ? "nil" : value));
    print("---------------------------------------------------------");
}

}  // namespace dovrana
