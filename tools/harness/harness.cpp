/*
 * Puts the whole game on a simulation and then sends it the start event. The settings are built
 * from the platform of the engine, which the `Simulation` base has made by then.
 */
#include "harness/harness.hpp"

namespace dovrana {
namespace {

SimulationOptions host_for(const HarnessOptions& options) {
    SimulationOptions host = options.host;
    // Replaces whatever system `options.host` names, so that it agrees with the target.
    host.os = operating_system_of(options.target);
    return host;
}

Settings settings_for(const HarnessOptions& options, const Platform& platform) {
    Settings settings(options.target, options.debug, platform.system.info(), platform.deployment);
    if (options.adjust) options.adjust(settings);
    return settings;
}

}  // namespace

Harness::Harness(const HarnessOptions& options)
    : Simulation(host_for(options)),
      game_(engine, settings_for(options, engine.platform), options.modules, options.scene) {
    engine.on_app_event(AppEvent::start);
}

bool Harness::wait_for_scene(std::string_view name, Duration limit) {
    return wait_until([&] { return scene() == name && !engine.scenes.is_changing(); }, limit);
}

}  // namespace dovrana
