#pragma once

#include "harness/simulation.hpp"
#include "main/game.hpp"

namespace dovrana {

struct HarnessOptions {
    std::string scene = "menu";  // empty: none
    Target target = Target::play;
    bool debug = false;
    std::function<void(Settings&)> adjust;  // for settings that no build has
    Modules modules = standard_modules();
    SimulationOptions host;  // its operating system is the target's
};

/// The whole game in a simulation. Start-up has run once it is made.
class Harness : public Simulation {
    Game game_;

public:
    explicit Harness(const HarnessOptions& options = {});

    Context& context = game_.context;

    const std::string& scene() const { return engine.scenes.current_name(); }

    /// Runs frames until that scene is shown and takes touches; false when `limit` passes first.
    bool wait_for_scene(std::string_view name, Duration limit = 30s);
};

}  // namespace dovrana
