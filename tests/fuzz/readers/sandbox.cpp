/*
 * Sets up the device that the game runs on and plays the part of its user. A sandbox lends its
 * files, servers and clock to the engine through platform(), and a Run starts the engine and the
 * game on them. The Run's methods then send input and move time on frame by frame.
 */
#include "fuzz/readers/sandbox.hpp"

#include "platform/deployment.hpp"
#include "platform/stand_ins.hpp"

namespace dovrana::fuzz {
namespace {

// Every sandbox starts its clock at this fixed time, so dates do not depend on the day of the run.
constexpr UnixTime epoch = 1'800'000'000;
constexpr std::array<ScreenSize, 2> screens{{{640, 1136}, {320, 480}}};

const Deployment& deployment() {
    static const Deployment bundled = [] {
        Deployment values;
        values.merge(light_resources().at("deployment.json"));
        return values;
    }();
    return bundled;
}

const SystemInfo& device() {
    static const SystemInfo info = desktop::describe_system(OperatingSystem::android, deployment());
    return info;
}

}  // namespace

Sandbox::Sandbox(std::size_t variant) : system(device(), epoch, nullptr), variant_(variant) {}

void Sandbox::expect(bool condition, std::string_view fault) {
    if (!condition) system.print_error(fault);
}

Platform Sandbox::platform() {
    // An even variant gets the first screen, an odd one the second: 14 gives 640 by 1136, and as a
    // multiple of 7 also a debug build.
    return {screens.at(variant_ % screens.size()),
            system,
            files,
            renderer_,
            codecs,
            speaker_,
            http,
            crypto_,
            deployment(),
            stand_in_plugins()};
}

Settings Sandbox::settings() const {
    Settings settings(Target::play, /*is_debug=*/variant_ % 7 == 0, device(), deployment());
    // Every ad unit is in use, and none keeps us waiting.
    settings.banners_disabled = false;
    settings.preload_time_interstitial = 1;
    settings.preload_time_video = 1;
    settings.preload_time_panel = 1;
    settings.push_notifications = true;
    settings.game_services_enabled = true;
    return settings;
}

Run::Run(Sandbox& host, const Modules& modules)
    : sandbox(host),
      engine(host.platform(), host.variant_),
      game_(engine, host.settings(), modules, /*first_scene=*/"") {
    engine.on_app_event(AppEvent::start);
}

void Run::wait(Duration time) {
    // Time goes by in whole steps, so a remainder is rounded up; a time of zero runs no frame but
    // still paints. The system's clock and the engine must move together.
    for (; time > 0ms; time -= Clock::longest_step) {
        sandbox.system.pass(Clock::longest_step);
        engine.advance(Clock::longest_step);
    }
    engine.paint();
}

void Run::touch(TouchPhase phase, Vec2 place) {
    const Vec2 pixel = engine.screen.to_pixels()(place);
    engine.on_finger({.phase = phase, .x = pixel.x, .y = pixel.y});
    // A frame after each phase lets the game handle it before the next arrives.
    engine.advance(frame_time);
}

void Run::tap(Vec2 place) {
    touch(TouchPhase::began, place);
    touch(TouchPhase::ended, place);
}

void Run::drag(Vec2 from, Vec2 to) {
    touch(TouchPhase::began, from);
    touch(TouchPhase::moved, mix(from, to, 0.5f));
    touch(TouchPhase::moved, to);
    touch(TouchPhase::ended, to);
}

void Run::back() {
    engine.on_key({"back", KeyPhase::down});
    engine.on_key({"back", KeyPhase::up});
    engine.advance(frame_time);
}

void Run::tap_around() {
    // The list is taken once, before the first tap, and worked through from its end. Things whose
    // centre is off the screen are skipped and do not count towards the four taps.
    auto sightings = engine.stage.look();
    for (int taps = 0; taps < 4 && !sightings.empty(); sightings.pop_back()) {
        const Vec2 place = sightings.back().bounds.center();
        if (!engine.screen.area().contains(place)) continue;
        tap(place);
        engine.alerts.answer(2);  // "Yes"
        ++taps;
    }
}

std::optional<Sighting> Run::find(std::string_view fragment) const {
    for (const Sighting& sighting : engine.stage.look()) {
        if (sighting.name.find(fragment) != std::string::npos) return sighting;
    }
    return std::nullopt;
}

}  // namespace dovrana::fuzz
