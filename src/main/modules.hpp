#pragma once

#include <functional>
#include <memory>

namespace dovrana {

class AdMediator;
class Context;

/// The layers above the toolkit, as start-up sees them. Each is loaded at its own step, and what
/// its loader answers is kept for the run. One that is left empty is skipped.
struct Modules {
    using Loader = std::function<std::shared_ptr<void>(Context&)>;

    Loader lib_notification;  // loads and starts the reminders
    std::function<std::shared_ptr<AdMediator>(Context&)> lib_ads;
    Loader scenes;  // defines every scene
    Loader gamenetworks;
};

/// Those of the real game.
Modules standard_modules();

}  // namespace dovrana
