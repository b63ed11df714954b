#include "toolkit/debug/dumps.hpp"

#include "engine/shapes.hpp"
#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using Json = nlohmann::json;

constexpr float strip_height = 50;
constexpr float strip_alpha = 0.01f;
constexpr std::string_view dash_line = "-----------------------------------------";

std::string in_milliseconds(Duration time) {
    return format_fixed(std::chrono::duration<double, std::milli>(time).count(), 0) + " ms";
}

/// An event is [time, name, optional text].
void list_events(const std::string& name, const Json& animation, Json& pairs) {
    if (!animation.contains("events")) return;
    for (const Json& event : animation["events"]) {
        if (event.is_array() && event.size() > 1) pairs.push_back(Json::array({name, event[1]}));
    }
}

}  // namespace

Node& Dumps::screenshotButton(Shot mode) {
    const Rect& screen = context_.visible_area;
    Node& strip = context_.engine().stage.root.new_rect(
        {screen.width(), strip_height}, colors::white, {center_x, screen.top + strip_height / 2});
    strip.alpha = strip_alpha;
    strip.on_touch(strip, [this, &strip, mode](const Touch& touch) {
        if (!touch.began()) return;
        strip.visible = false;  // faint as it is, it would tint the picture
        take_screenshot(mode);
        strip.visible = true;
    });
    return strip;
}

void Dumps::take_screenshot(Shot mode) {
    Engine& engine = context_.engine();
    const std::string name = "shots_android_" + std::to_string(++shots_taken_) + ".jpg";
    context_.system().print("taking screenshot: " + name);

    const Node* subject = nullptr;
    if (mode == Shot::scene) subject = engine.scenes.current();
    if (mode == Shot::stage) subject = &engine.stage.root;
    const auto bytes =
        engine.platform.codecs.encode_image(engine.capture(subject), ImageFormat::jpeg);
    if (!bytes || !engine.platform.files.write(name, *bytes)) {
        context_.system().print_error("cannot save " + name);
    }
}

bool Dumps::export_skeleton_animations(const std::string& file, const std::string& output_file,
                                       const std::string& prefix) {
    auto skeleton = context_.utils.loadTable(file, Directory::resources);
    if (!skeleton || !skeleton->contains("animations")) return false;
    const Json& animations = skeleton->at("animations");
    if (!animations.is_object()) return false;

    bool all_saved = true;
    const auto save = [&](const Json& table, const std::string& name) {
        all_saved &= context_.utils.saveTable(table, name);
    };
    Json names = Json::array();
    Json events = Json::array();
    for (const auto& [name, animation] : animations.items()) {
        if (!is_plain_file_name(name)) {
            all_saved = false;
            continue;
        }
        const std::string document = prefix + name + ".json";
        context_.system().print("EXPORTING ANIMATION: " + document);
        save(animation, document);
        names.push_back(name);
        list_events(name, animation, events);
    }
    save(names, "_" + prefix + "animation_list.json");
    save(events, "_" + prefix + "animation_events.json");

    skeleton->erase("animations");
    if (!output_file.empty()) save(*skeleton, output_file);
    return all_saved;
}

void Dumps::print_timers(bool detail) const {
    if (!context_.tovaro_settings.debug) return;
    System& system = context_.system();
    const auto timers = context_.engine().timers.running();
    system.print("-- TIMERS -----------------------------------");
    system.print("timer count: " + std::to_string(timers.size()));
    if (!detail) return;
    for (const auto& timer : timers) {
        print_fields(*timer);
        system.print("");
    }
}

void Dumps::list_timers() const {
    System& system = context_.system();
    system.print(dash_line);
    system.print("-- TIMER LIST ---------------------------");
    system.print(dash_line);
    for (const auto& timer : context_.engine().timers.running()) {
        print_fields(*timer);
        system.print(dash_line);
    }
    system.print(dash_line);
}

void Dumps::print_fields(const Timer& timer) const {
    System& system = context_.system();
    system.print("interval: " + in_milliseconds(timer.interval));
    system.print("due in: " + in_milliseconds(timer.due - context_.engine().clock.now()));
    system.print("firings left: " +
                 (timer.firings_left < 0 ? "endless" : std::to_string(timer.firings_left)));
    system.print(timer.paused ? "paused: true" : "paused: false");
}

}  // namespace dovrana
