/*
 * Builds the toolkit's shared helpers around one engine and its settings, and offers them debug
 * output, the back key test and scene changes.
 */
#include "toolkit/context.hpp"

namespace dovrana {

// `visible_area` reads the member `tovaro_settings`, as the parameter has been moved from by then,
// so the settings must be declared before it.
Context::Context(Engine& engine, Settings settings)
    : Actor(engine),
      tovaro_settings(std::move(settings)),
      visible_area(lib_overlay::visible_area(engine.screen, tovaro_settings)),
      load_save(engine.platform),
      database(engine.platform),
      utils(*this),
      console(*this),
      osd(engine),
      sounds(*this),
      ui_effects(*this),
      lib_particles(*this),
      parental_gate(*this) {}

Context::~Context() {
    retire();  // before the members that its callbacks use
}

void Context::debug_log(std::string_view tag, std::string_view message) const {
    if (!tovaro_settings.debug) return;
    system().print(std::string(tag) + " (" + std::to_string(now()) + "): " + std::string(message));
}

bool Context::is_back_key(const KeyEvent& event) const {
    const SystemInfo& info = system().info();
    // The simulator takes "q" for the back key.
    if (info.is_simulator()) return event.key == "q";
    return info.os == OperatingSystem::android && event.key == "back";
}

bool Context::go_to(std::string_view scene, SceneEffect effect, Duration time) {
    // Effects other than `crossFade` ignore the given time and switch at once.
    return engine().scenes.go_to(scene, effect == SceneEffect::crossFade ? time : 0ms);
}

bool Context::go_to(std::string_view scene, std::optional<Duration> time) {
    return go_to(scene, effect_next, time.value_or(effect_time));
}

}  // namespace dovrana
