// The browser host's fetching and storage on their own, for tests/web/host_*.test.js to drive from
// the page: each call does one step, and the test waits in the page between steps, since answers
// and stores come only when the page's script has returned.
#include "engine/network.hpp"
#include "platform/deployment.hpp"
#include "platform/sdl/nettle_crypto.hpp"
#include "platform/sdl/sdl_codecs.hpp"
#include "platform/sdl/speakers.hpp"
#include "platform/stand_ins.hpp"
#include "platform/web/browser_files.hpp"
#include "platform/web/fetch_http.hpp"
#include "platform/web/web_system.hpp"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <memory>

namespace dovrana {
namespace {

using nlohmann::json;

/// Bytes as hexadecimal digits, since an answer's body need not be text.
std::string hex(std::string_view bytes) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    for (const char byte : bytes) {
        text += digits[static_cast<unsigned char>(byte) >> 4];
        text += digits[static_cast<unsigned char>(byte) & 15];
    }
    return text;
}

json response_json(const HttpResponse& response) {
    return {{"error", response.error},
            {"status", response.status},
            {"headers", response.headers},
            {"body", hex(response.body)}};
}

/// The page mounts the browser's storage here before the probe starts, as the site's page does.
constexpr const char* documents_folder = "/documents";

struct Probe {
    std::unique_ptr<web::FetchHttp> http = std::make_unique<web::FetchHttp>();
    web::BrowserFiles files{documents_folder, "/resources"};
    json reports = json::array();

    // What Network needs of the machine around the two under test.
    Deployment deployment;
    web::WebSystem system{desktop::describe_system(OperatingSystem::android, deployment)};
    NoDrawing renderer;
    sdl::SdlCodecs codecs;
    sdl::SilentSpeaker speaker;
    web::FetchHttp download_http;
    sdl::NettleCrypto crypto;
    Platform platform{{},      system,        files,  renderer,   codecs,
                      speaker, download_http, crypto, deployment, stand_in_plugins()};
    Supervisor supervisor{
        [this](const UnhandledError& error) { system.print_error(error.message); }};
    Network network{platform, supervisor};
    Owner owner;
    json downloads = json::array();

    std::string last;  // what the last call answered, which the page reads before the next

    const char* answer(const json& value) {
        last = value.dump();
        return last.c_str();
    }
};

}  // namespace
}  // namespace dovrana

using dovrana::Probe;
using nlohmann::json;

extern "C" {

EMSCRIPTEN_KEEPALIVE double probe_start(Probe* probe, const char* url, double timeout_ms,
                                        double max_bytes) {
    return static_cast<double>(
        probe->http->start({.url = url,
                            .timeout = std::chrono::milliseconds(static_cast<long>(timeout_ms)),
                            .max_bytes = static_cast<std::size_t>(max_bytes)}));
}

EMSCRIPTEN_KEEPALIVE void probe_cancel(Probe* probe, double id) {
    probe->http->cancel(static_cast<dovrana::Http::Id>(id));
}

EMSCRIPTEN_KEEPALIVE const char* probe_poll(Probe* probe) {
    json answers = json::array();
    for (const dovrana::Http::Answer& each : probe->http->poll()) {
        json answer = dovrana::response_json(each.response);
        answer["id"] = each.id;
        answers.push_back(answer);
    }
    return probe->answer(answers);
}

/// Destroys the client with whatever it has in flight, and starts a new one.
EMSCRIPTEN_KEEPALIVE void probe_renew_http(Probe* probe) {
    probe->http.reset();
    probe->http = std::make_unique<dovrana::web::FetchHttp>();
}

EMSCRIPTEN_KEEPALIVE void probe_download(Probe* probe, const char* url, const char* path) {
    probe->network.download(
        probe->owner, {url}, path,
        [probe, path = std::string(path)](const dovrana::HttpResponse& response) {
            probe->downloads.push_back(
                {{"path", path}, {"error", response.error}, {"status", response.status}});
        });
}

/// The downloads finished so far, once the answers that have come are handed out.
EMSCRIPTEN_KEEPALIVE const char* probe_downloads(Probe* probe) {
    probe->network.deliver_answers();
    return probe->answer(probe->downloads);
}

EMSCRIPTEN_KEEPALIVE int probe_write(Probe* probe, const char* path, const char* text) {
    return probe->files.write(path, text);
}

EMSCRIPTEN_KEEPALIVE int probe_remove(Probe* probe, const char* path) {
    return probe->files.remove(path);
}

EMSCRIPTEN_KEEPALIVE int probe_make_directory(Probe* probe, const char* path) {
    return probe->files.make_directory(path);
}

/// A document as the files read it, in hexadecimal digits, or null.
EMSCRIPTEN_KEEPALIVE const char* probe_read(Probe* probe, const char* path) {
    const auto bytes = probe->files.read(dovrana::Directory::documents, path);
    return probe->answer(bytes ? json(dovrana::hex(*bytes)) : json());
}

EMSCRIPTEN_KEEPALIVE const char* probe_files(Probe* probe) {
    return probe->answer({{"unstored", probe->files.unstored()},
                          {"in_flight", probe->files.stores_in_flight()},
                          {"reports", probe->reports}});
}

EMSCRIPTEN_KEEPALIVE int probe_is_directory(Probe* probe, const char* path) {
    return probe->files.is_directory(dovrana::Directory::documents, path);
}
}

EM_JS(void, tell_page_started, (void* probe), { Module.probeStarted(probe); });

int main() {
    // The page's whole life, as the game's host.
    auto* probe = new Probe;
    probe->files.report_failures_to([probe](const std::string& path, const std::string& error) {
        probe->reports.push_back({{"path", path}, {"error", error}});
    });
    tell_page_started(probe);
    return 0;
}
