#pragma once

#include "platform/deployment.hpp"
#include "platform/desktop/curl_http.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/openssl_crypto.hpp"
#include "platform/sdl/sdl_codecs.hpp"

#include <optional>

namespace dovrana::desktop {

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
    CurlHttp http;
    sdl::SdlCodecs codecs;
    sdl::OpenSslCrypto crypto;
};

}  // namespace dovrana::desktop
