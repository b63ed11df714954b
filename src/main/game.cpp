#include "main/game.hpp"

#include "toolkit/game_scene.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr Duration memory_overlay_delay = 2000ms;

}  // namespace

Game::Game(Engine& engine, Settings settings, const Modules& modules, std::string_view first_scene)
    : context(engine, std::move(settings)) {
    const Settings& build = context.tovaro_settings;
    context.system().set_status_bar_visible(false);
    install_reference_points(engine);
    lib_overlay::draw_bars(engine, context.visible_area);
    // A window that changes its shape later fits what lies between the bars.
    engine.shown = context.visible_area;
    context.system().print("Xxxxxxxxxxxxx " + build.appName + " " + build.version_text() + " - " +
                           context.system().info().build + " xxxxxxxxxxxxxX");
    engine.particles.start_auto_update();
    context.utils.handleErrors();

    engine.supervisor.guard("start-up", [&] {
        start_services(modules);
        context.density = context.utils.getSuffix();
        engine.key.connect(context, [this](const KeyEvent& event) { return on_key(event); });
        // A press while the next scene is still being made waits for it.
        engine.frame.connect(context, [this] {
            if (back_waiting_ && context.engine().scenes.current()) {
                back_waiting_ = false;
                press_back();
            }
        });
        // There is nothing to do on start, suspend, resume or exit: state is saved as it changes.
        engine.app_event.connect(context, [](AppEvent) {});

        if (build.debug) {
            context.after(memory_overlay_delay, [this] { context.utils.displayMemUsage(); });
        }

        load(modules.scenes);
        if (!first_scene.empty()) context.go_to(first_scene);
        engine.settle();
        if (build.targetPlatform == Target::play && build.game_services_enabled) {
            load(modules.gamenetworks);
        }
    });
}

Game::~Game() {
    context.engine().shut_down();
    while (!loaded_.empty()) loaded_.pop_back();
}

void Game::start_services(const Modules& modules) {
    const Settings& build = context.tovaro_settings;
    context.utils.loadSession();
    context.reopened = true;
    context.utils.print_r(context.session.to_json());

    if (build.push_notifications) load(modules.lib_notification);
    if (build.showAds) {
        attempt([&] { context.utils.init_google_analytics(); });
        attempt([&] { context.utils.init_firebase_analytics(); });
    }
    if (modules.lib_ads) attempt([&] { context.lib_ads = modules.lib_ads(context); });
    context.sounds.start();
}

void Game::load(const Modules::Loader& loader) {
    if (loader) attempt([&] { loaded_.push_back(loader(context)); });
}

/// A service that fails to start is reported, and must not leave the player with a black screen.
void Game::attempt(const Callback& step) {
    context.engine().supervisor.guard("start-up", step);
}

/// The back key is consumed whatever comes of it, so it never leaves the game.
bool Game::on_key(const KeyEvent& event) {
    if (context.KEY_EVENT_BLOCKED) {
        if (context.tovaro_settings.debug) context.system().print("MAIN: KEY_EVENT_BLOCKED");
        return false;
    }
    if (!context.is_back_key(event)) return false;
    if (event.phase == KeyPhase::up || context.utils.loading_img) return true;

    if (!context.engine().scenes.current()) {
        back_waiting_ = context.engine().scenes.is_changing();
        return true;
    }
    press_back();
    return true;
}

void Game::press_back() {
    const auto* scene = dynamic_cast<GameScene*>(context.engine().scenes.current());
    // A copy, since the action may put another in its place.
    if (const Callback action = scene ? scene->onBackButtonPressed : nullptr) {
        context.engine().supervisor.guard("a back action", action);
    }
}

}  // namespace dovrana
