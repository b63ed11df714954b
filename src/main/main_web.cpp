#include "clinic/star_counter.hpp"
#include "main/game.hpp"
#include "main/look.hpp"
#include "platform/deployment.hpp"
#include "platform/sdl/nettle_crypto.hpp"
#include "platform/sdl/sdl_codecs.hpp"
#include "platform/sdl/speakers.hpp"
#include "platform/stand_ins.hpp"
#include "platform/web/browser_files.hpp"
#include "platform/web/fetch_http.hpp"
#include "platform/web/page.hpp"
#include "platform/web/web_system.hpp"
#include "platform/web/worker_pictures.hpp"

#include <emscripten/console.h>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <SDL.h>
#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dovrana {
namespace {

constexpr Target target = Target::DOVRANA_TARGET;

/// The page mounts the browser's storage here, and fetches the site's resources there: before the
/// game starts those that the menu reads at once, the others afterwards.
constexpr const char* documents_folder = "/documents";
constexpr const char* resources_folder = "/resources";

using HostCrypto = sdl::NettleCrypto;  // the cipher of both hosts

/// The build lays any deployment file it is given over the bundled one in the site.
Deployment load_deployment(const Files& files) {
    Deployment deployment;
    try {
        if (const auto bundled = files.read(Directory::resources, "deployment.json")) {
            deployment.merge(*bundled);
        }
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(std::string("bad deployment file: ") + error.what());
    }
    return deployment;
}

/// The browser's files, timing for the frames' record what changes the documents (writing them,
/// and handing them to the browser's storage) and, apart, what reads them or the resources, which
/// may have to be fetched there and then.
class TimedFiles : public Files {
    template <class Call>
    static auto timed(double& spent, Call call) {
        const auto start = std::chrono::steady_clock::now();
        auto result = call();
        spent += Duration(std::chrono::steady_clock::now() - start).count();
        return result;
    }

public:
    explicit TimedFiles(web::BrowserFiles& files) : files_(files) {}

    void hand_over() {
        timed(writing_, [this] {
            files_.hand_over();
            return true;
        });
    }

    /// Since the last call: writing, then reading.
    std::array<double, 2> take() {
        return {std::exchange(writing_, 0), std::exchange(reading_, 0)};
    }

    bool exists(Directory directory, std::string_view path) const override {
        return timed(reading_, [&] { return files_.exists(directory, path); });
    }
    bool is_directory(Directory directory, std::string_view path) const override {
        return timed(reading_, [&] { return files_.is_directory(directory, path); });
    }
    std::optional<std::string> read(Directory directory, std::string_view path) const override {
        return timed(reading_, [&] { return files_.read(directory, path); });
    }
    std::vector<std::string> list_resources(std::string_view folder) const override {
        return timed(reading_, [&] { return files_.list_resources(folder); });
    }
    bool has_arrived(std::string_view path) const override {
        return timed(reading_, [&] { return files_.has_arrived(path); });
    }
    [[nodiscard]] bool write(std::string_view path, std::string_view bytes) override {
        return timed(writing_, [&] { return files_.write(path, bytes); });
    }
    bool remove(std::string_view path) override {
        return timed(writing_, [&] { return files_.remove(path); });
    }
    bool make_directory(std::string_view path) override {
        return timed(writing_, [&] { return files_.make_directory(path); });
    }

private:
    web::BrowserFiles& files_;
    double writing_ = 0;
    mutable double reading_ = 0;
};

/// The engine, whose frames hand the documents they changed to the browser's storage as they end,
/// all in one go.
class StoringEngine : public Application {
public:
    StoringEngine(Engine& engine, TimedFiles& files) : engine_(engine), files_(files) {}

    void on_finger(const FingerEvent& event) override { engine_.on_finger(event); }
    void on_key(const KeyEvent& event) override { engine_.on_key(event); }
    void on_app_event(AppEvent event) override { engine_.on_app_event(event); }
    void advance(Duration elapsed) override {
        engine_.advance(elapsed);
        files_.hand_over();
    }
    const DrawList& paint() override { return engine_.paint(); }

private:
    Engine& engine_;
    TimedFiles& files_;
};

/// The resource that holds a typeface, as the table of fonts names it; empty if it names none.
std::string font_file(const Files& files, const std::string& typeface) {
    const auto text = files.read(Directory::resources, "fonts/fonts.json");
    const auto table = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const auto found = table.is_object() ? table.find(typeface) : table.end();
    return found != table.end() && found->is_string() ? "fonts/" + found->get<std::string>() : "";
}

/// Everything the game runs on, which lives as long as the page.
struct Host {
    web::BrowserFiles files{documents_folder, resources_folder};
    TimedFiles timed_files{files};
    Deployment deployment = load_deployment(files);
    web::WebSystem system{desktop::describe_system(operating_system_of(target), deployment)};
    ScreenSize screen = web::Page::device_size();
    web::Page page{screen};
    std::unique_ptr<Speaker> speaker = sdl::open_speaker();
    web::FetchHttp http;
    sdl::SdlCodecs codecs;
    HostCrypto crypto;
    web::WorkerPictures read_ahead{files, "picture_worker.js",
                                   web::WorkerPictures::workers_for_this_machine()};
    Engine engine{Platform{screen, system, timed_files, page, codecs, *speaker, http, crypto,
                           deployment, stand_in_plugins(), 0, &read_ahead},
                  static_cast<std::uint64_t>(system.now())};
    Game game{engine, Settings(target, DOVRANA_DEBUG, system.info(), deployment)};
    StoringEngine storing{engine, timed_files};
    std::string last_look;
    std::string last_frames;
    int count_checks = 0;

    /// Opens the star counter's typeface and lays out its digits at their size while the menu is
    /// shown, between frames, once the font has arrived. Otherwise the frame that builds the
    /// reception opens the face and loads its first glyphs, which in WebAssembly costs several
    /// milliseconds, against a tenth of that on the desktop. Checks again a while later until then.
    void ready_the_count() {
        constexpr int checks_at_most = 480;
        constexpr double check_every_ms = 250;
        if (engine.scenes.current_name() != "menu" || ++count_checks > checks_at_most) return;
        const std::string typeface(StarCounter::count_style.font);
        const std::string file = font_file(files, typeface);
        if (engine.scenes.is_changing() || file.empty() || !files.has_arrived(file)) {
            emscripten_set_timeout([](void* host) { static_cast<Host*>(host)->ready_the_count(); },
                                   check_every_ms, this);
            return;
        }
        if (Typeface* face = engine.fonts.typeface(typeface)) {
            const auto size = std::lround(StarCounter::count_style.size * engine.screen.scale());
            face->render("0123456789", {.pixel_size = static_cast<int>(std::max(1L, size))});
        }
    }
};

}  // namespace
}  // namespace dovrana

EM_JS(void, tell_page_started, (void* host), { Module.dovranaStarted(host); });
EM_JS(void, tell_page_failed, (), { Module.dovranaFailed(); });

// The sound library can write Ogg Vorbis, which the game never does; without this, its encoder's
// tables, some 600 KiB, would be fetched before the menu shows.
extern "C" int vorbis_encode_init_vbr(vorbis_info*, long, long, float) {
    return OV_EIMPL;
}

// What the page's scripts call. Each takes the host that `main` handed them.
extern "C" {

EMSCRIPTEN_KEEPALIVE const char* dovrana_look(dovrana::Host* host) {
    host->last_look = dovrana::look(host->engine, host->game.context, host->system.opened(),
                                    host->system.errors())
                          .dump();
    return host->last_look.c_str();
}

/// The last frames' update and draw times; it changes nothing.
EMSCRIPTEN_KEEPALIVE const char* dovrana_frames(dovrana::Host* host) {
    host->last_frames = host->page.frames();
    return host->last_frames.c_str();
}

/// The CSS pixel of the canvas where a content point is shown: `axis` 0 asks for x, 1 for y.
EMSCRIPTEN_KEEPALIVE double dovrana_page(dovrana::Host* host, double x, double y, int axis) {
    const dovrana::Vec2 content{static_cast<float>(x), static_cast<float>(y)};
    const dovrana::Vec2 pixel = dovrana::Screen{host->screen}.to_pixels()(content);
    return host->page.canvas_point(pixel.x, pixel.y).at(axis == 0 ? 0 : 1);
}

/// The beginnings of the pictures' paths that the current scene and those it leads to show, in
/// the order of their outlooks, as JSON: the page fetches the rest of the resources in that order.
EMSCRIPTEN_KEEPALIVE const char* dovrana_foresight(dovrana::Host* host) {
    std::vector<std::string> prefixes;
    std::vector<std::string> scenes{host->engine.scenes.current_name()};
    for (std::size_t at = 0; at < scenes.size(); ++at) {
        const auto* outlook = host->engine.scenes.outlook(scenes[at]);
        if (!outlook) continue;
        prefixes.insert(prefixes.end(), outlook->pictures.begin(), outlook->pictures.end());
        prefixes.insert(prefixes.end(), outlook->later.begin(), outlook->later.end());
        for (const std::string& next : outlook->next) {
            if (std::find(scenes.begin(), scenes.end(), next) == scenes.end())
                scenes.push_back(next);
        }
    }
    host->last_look = nlohmann::json(prefixes).dump();
    return host->last_look.c_str();
}

/// Once the menu's first frame is shown.
EMSCRIPTEN_KEEPALIVE void dovrana_start_workers(dovrana::Host* host) {
    host->read_ahead.start();
    host->ready_the_count();
}

EMSCRIPTEN_KEEPALIVE void dovrana_pass_events(dovrana::Host* host) {
    host->page.pass_events_on();
}

/// The browser's own back, which the page turns into the back key.
EMSCRIPTEN_KEEPALIVE void dovrana_back() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = SDLK_AC_BACK;
        SDL_PushEvent(&event);
    }
}
}

int main() try {
    // The page's whole life; nothing is left to be destroyed when the tab goes.
    auto* host = new dovrana::Host;
    // As the game's other errors, so that the page's `look` shows it too.
    host->files.report_failures_to([host](const std::string& path, const std::string& error) {
        host->system.print_error("cannot store " + path + ": " + error);
    });
    // Where each frame's update went, as the desktop's benchmark tells it, with what reading files
    // took besides.
    std::vector<std::string> parts{"files", "reading"};
    parts.insert(parts.end(), dovrana::cost_names.begin(), dovrana::cost_names.end());
    host->page.record_parts(std::move(parts), [host](std::vector<double>& milliseconds) {
        const auto files = host->timed_files.take();
        const auto costs = host->engine.costs.take();
        std::copy(files.begin(), files.end(), milliseconds.begin());
        std::copy(costs.begin(), costs.end(), milliseconds.begin() + files.size());
    });
    host->engine.costs.take();  // start-up's
    host->timed_files.take();
    host->page.run(host->storing);
    tell_page_started(host);
    return 0;
} catch (const std::exception& error) {
    emscripten_console_error((std::string("dovrana: ") + error.what()).c_str());
    tell_page_failed();
    return 1;
}
