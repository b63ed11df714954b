#pragma once

#include "platform/application.hpp"
#include "platform/deployment.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/disk_files.hpp"
#include "platform/sdl/nettle_crypto.hpp"
#include "platform/sdl/sdl_codecs.hpp"

#ifdef __EMSCRIPTEN__
#include "platform/stand_ins.hpp"
#else
#include "platform/desktop/curl_http.hpp"
#include "platform/desktop/queued_files.hpp"
#endif

#include <memory>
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
    /// `overrides` is laid over the bundled "deployment.json". Throws when either is bad. With
    /// `writes_behind`, the documents are changed on a thread of their own (not in WebAssembly,
    /// which has no threads of ours), and the host reports and flushes them as `QueuedFiles` says.
    Machine(const std::filesystem::path& documents, const std::filesystem::path& resources,
            const std::optional<std::string>& overrides, sdl::FileCalls* calls = nullptr,
            bool writes_behind = false);

    Platform platform(ScreenSize screen, System& system, Renderer& renderer, Speaker& speaker,
                      Plugins plugins, bool reads_ahead = true);

    /// What a host does once a frame, and after passing an application event on, for documents
    /// written behind: it reports their failures, and flushes them before a suspension or the end.
    void after_frame(System& system);
    void after(AppEvent event, System& system);

    /// Enough to decode the pictures of a scene side by side.
    static constexpr int spare_threads = 3;

    sdl::DiskFiles disk;
#ifndef __EMSCRIPTEN__
    std::unique_ptr<QueuedFiles> queued;  // only with `writes_behind`
#endif
    Files& files;  // the queued ones, or else the disk
    Deployment deployment;
    MachineHttp http;
    sdl::SdlCodecs codecs;
    sdl::NettleCrypto crypto;
};

}  // namespace dovrana::desktop
