#include "main/command_line.hpp"
#include "main/game.hpp"
#include "platform/desktop/desktop_system.hpp"
#include "platform/desktop/machine.hpp"
#include "platform/desktop/window.hpp"
#include "platform/sdl/speakers.hpp"
#include "platform/stand_ins.hpp"

#include <CLI/CLI.hpp>

namespace dovrana {
namespace {

void show_icon(desktop::Window& window, desktop::Machine& machine) {
    const auto bytes = machine.files.read(Directory::resources, "icon.png");
    if (const auto icon = bytes ? machine.codecs.decode_image(*bytes) : std::nullopt) {
        window.set_icon(*icon);
    }
}

void play(const HostOptions& options) {
    using namespace desktop;
    constexpr Target target = Target::DOVRANA_TARGET;

    Machine machine(options.documents.empty() ? sdl::default_documents_folder() : options.documents,
                    sdl::find_resources_folder(), options.deployment);
    DesktopSystem system(describe_system(operating_system_of(target), machine.deployment));
    Window window("Dovrana", options.screen);
    show_icon(window, machine);
    const auto speaker = sdl::open_speaker();

    Engine engine(machine.platform(options.screen, system, window, *speaker, stand_in_plugins()),
                  static_cast<std::uint64_t>(system.now()));
    const Game game(engine, Settings(target, DOVRANA_DEBUG, system.info(), machine.deployment));
    window.run(engine);
}

}  // namespace
}  // namespace dovrana

int main(int argc, char** argv) try {
    CLI::App app("Run a small allergy clinic.", "dovrana");
    return dovrana::run_program(app, argc, argv, dovrana::play);
} catch (const std::exception& error) {
    return dovrana::report_failure("dovrana", error);
}
