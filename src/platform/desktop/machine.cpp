#include "platform/desktop/machine.hpp"

#include <malloc.h>

#include <stdexcept>

namespace dovrana::desktop {
namespace {

Deployment load_deployment(const Files& files, const std::optional<std::string>& overrides) {
    Deployment deployment;
    try {
        if (const auto bundled = files.read(Directory::resources, "deployment.json")) {
            deployment.merge(*bundled);
        }
        if (overrides) deployment.merge(*overrides);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("bad deployment file: ") + error.what());
    }
    return deployment;
}

}  // namespace

Machine::Machine(const std::filesystem::path& documents, const std::filesystem::path& resources,
                 const std::optional<std::string>& overrides, sdl::FileCalls* calls,
                 [[maybe_unused]] bool writes_behind)
    : disk(documents, resources, calls),
#ifdef __EMSCRIPTEN__
      files(disk),
#else
      queued(writes_behind ? std::make_unique<QueuedFiles>(disk) : nullptr),
      files(queued ? static_cast<Files&>(*queued) : disk),
#endif
      deployment(load_deployment(files, overrides)),
      http(deployment.text("ca_file")) {
    // Left to adapt this limit, the allocator keeps the memory of every picture that is let go.
    mallopt(M_MMAP_THRESHOLD, 512 << 10);
#ifdef M_ARENA_MAX
    // A thread that reads pictures ahead would otherwise get an arena of its own, each keeping
    // what its decoding freed; they share the one, whose lock they seldom meet.
    mallopt(M_ARENA_MAX, 1);
#endif
}

Platform Machine::platform(ScreenSize screen, System& system, Renderer& renderer, Speaker& speaker,
                           Plugins plugins, bool reads_ahead) {
    return {screen,
            system,
            files,
            renderer,
            codecs,
            speaker,
            http,
            crypto,
            deployment,
            std::move(plugins),
            reads_ahead ? spare_threads : 0};
}

void Machine::after_frame([[maybe_unused]] System& system) {
#ifndef __EMSCRIPTEN__
    if (queued) queued->report_failures(system);
#endif
}

void Machine::after([[maybe_unused]] AppEvent event, [[maybe_unused]] System& system) {
#ifndef __EMSCRIPTEN__
    if (queued) queued->after(event, system);
#endif
}

}  // namespace dovrana::desktop
