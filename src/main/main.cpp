#include "main/command_line.hpp"
#include "main/game.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/machine.hpp"
#include "platform/desktop/opening_speaker.hpp"
#include "platform/desktop/window.hpp"
#include "platform/sdl/speakers.hpp"
#include "platform/stand_ins.hpp"

#include <CLI/CLI.hpp>

#include <exception>
#include <optional>
#include <thread>

namespace dovrana {
namespace {

void show_icon(desktop::Window& window, desktop::Machine& machine) {
    const auto bytes = machine.files.read(Directory::resources, "icon.png");
    if (const auto icon = bytes ? machine.codecs.decode_image(*bytes) : std::nullopt) {
        window.set_icon(*icon);
    }
}

/// Runs `here` on this thread and `beside` on another, and rethrows a failure of either once both
/// have ended, this thread's first.
void side_by_side(const Callback& here, const Callback& beside) {
    std::exception_ptr failed_beside;
    std::thread other([&] {
        try {
            beside();
        } catch (...) {
            failed_beside = std::current_exception();
        }
    });
    try {
        here();
    } catch (...) {
        other.join();
        throw;
    }
    other.join();
    if (failed_beside) std::rethrow_exception(failed_beside);
}

/// The engine as the window drives it, with the documents that are written behind its frames.
class WindowHost final : public Application {
public:
    WindowHost(Engine& engine, desktop::Machine& machine, System& system)
        : engine_(engine), machine_(machine), system_(system) {}

    void on_finger(const FingerEvent& event) override { engine_.on_finger(event); }
    void on_key(const KeyEvent& event) override { engine_.on_key(event); }
    void on_app_event(AppEvent event) override {
        engine_.on_app_event(event);
        machine_.after(event, system_);
    }
    void advance(Duration elapsed) override {
        engine_.advance(elapsed);
        machine_.after_frame(system_);
    }
    const DrawList& paint() override { return engine_.paint(); }

private:
    Engine& engine_;
    desktop::Machine& machine_;
    System& system_;
};

void play(const HostOptions& options) {
    using namespace desktop;
    constexpr Target target = Target::DOVRANA_TARGET;

    Machine machine(options.documents.empty() ? sdl::default_documents_folder() : options.documents,
                    sdl::find_resources_folder(), options.deployment, /*calls=*/nullptr,
                    /*writes_behind=*/true);
    const KeptErrorStream errors;
    DesktopSystem system(describe_system(operating_system_of(target), machine.deployment),
                         errors.get());
    OpeningSpeaker speaker(sdl::open_speaker);
    Window window("Dovrana", options.screen);
    // Once SDL's video has started, which its audio must not start beside.
    speaker.begin();

    // The game starts up while the window and the sound device open, which take as long: none
    // needs another until the first frame, and the first sound waits for its device. The game's
    // own steps keep their order, on the one thread.
    std::optional<Engine> engine;
    std::optional<const Game> game;
    side_by_side(
        [&] {
            window.open();
            show_icon(window, machine);
        },
        [&] {
            engine.emplace(
                machine.platform(options.screen, system, window, speaker, stand_in_plugins()),
                static_cast<std::uint64_t>(system.now()));
            game.emplace(*engine,
                         Settings(target, DOVRANA_DEBUG, system.info(), machine.deployment));
        });
    WindowHost host(*engine, machine, system);
    window.run(host);
}

}  // namespace
}  // namespace dovrana

int main(int argc, char** argv) try {
    CLI::App app("Run a small allergy clinic.", "dovrana");
    return dovrana::run_program(app, argc, argv, dovrana::play);
} catch (const std::exception& error) {
    return dovrana::report_failure("dovrana", error);
}
