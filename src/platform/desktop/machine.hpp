#pragma once

#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/nettle_crypto.hpp"
#include "platform/sdl/sdl_codecs.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/stand_ins.hpp"
#else
#include "platform/desktop/curl_http.hpp"
#endif

#include <optional>

namespace dovrana::desktop {

#ifdef __EMSCRIPTEN__
/// Compiled to WebAssembly, the machine is Node, which has the disk but no network of ours.
struct MachineHttp : NoNetwork {
    explicit MachineHttp(const std::string& /*ca_file*/) {}
};
#else
using MachineHttp = CurlHttp;
#endif

/// The services that are the same with a window and without one.
struct Machine {
    /// `overrides` is laid over the bundled "deployment.json". Throws when either is bad.
    Machine(const std::filesystem::path& documents, const std::filesystem::path& resources,
            const std::optional<std::string>& overrides, sdl::FileCalls* calls = nullptr);

    Platform platform(ScreenSize screen, System& system, Renderer& renderer, Speaker& speaker,
                      Plugins plugins, bool reads_ahead = true);

    /// Enough to decode the pictures of a scene side by side.
    static constexpr int spare_threads = 3;

    sdl::DiskFiles files;
    Deployment deployment;
    MachineHttp http;
    sdl::SdlCodecs codecs;
    sdl::NettleCrypto crypto;
};

}  // namespace dovrana::desktop
