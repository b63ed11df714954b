#include "engine/button.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "lib_ads/lib_ads_v2.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr Size button_size{150, 26};
constexpr float button_pitch = 30;
constexpr TextStyle label_style{.size = 12, .color = colors::black};

Button& add_button(Group& column, const char* label, float y) {
    Button& button = column.add<Button>();
    button.y = y;
    button.face.new_rect(button_size, colors::white);
    button.pressed_face.new_rect(button_size, colors::white).alpha = 0.6f;
    button.new_text(label, label_style);
    return button;
}

}  // namespace

void LibAds::set_debug_params(DebugParams params) {
    if (mediation_.build.debug) debug_params_ = std::move(params);
}

void LibAds::test(float x, float y) {
    if (!mediation_.build.debug) return;
    const auto report = [this](bool answer) { mediation_.log(answer ? "true" : "false"); };
    const std::pair<const char*, Callback> actions[] = {
        {"init", [this] { init(); }},
        {"preload_interstitial", [this] { preload_interstitial(); }},
        {"show_interstitial", [this, report] { report(show_interstitial("change_scene", true)); }},
        {"change_scene", [this, report] { report(change_scene("change_scene")); }},
        {"preload_video", [this] { preload_video(); }},
        {"is_video_ready", [this, report] { report(is_video_ready()); }},
        {"show_video", [this] { show_video(); }},
        {"show_banner", [this, report] { report(show_banner()); }},
        {"hide_banner", [this] { hide_banner(); }},
        {"preload_panel", [this, report] { report(preload_panel()); }},
        {"show_panel", [this, report] { report(show_panel()); }},
        {"hide_panel", [this] { hide_panel(); }},
    };
    Group& column = engine().stage.root.new_group({x, y});
    float offset = 0;
    for (const auto& [label, action] : actions) {
        add_button(column, label, offset).released.connect(*this, action);
        offset += button_pitch;
    }
}

}  // namespace dovrana
