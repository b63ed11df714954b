/*
 * Drives an engine by hand on a virtual clock. Waits, touches, slides and key presses go through
 * `frame`, which moves the clock, advances the engine, lets the machine follow up and calls
 * `after_frame`. `suspend`, `resume` and `net` run no frame of their own.
 */
#include "harness/simulation.hpp"

#include <cmath>
#include <fstream>
#include <thread>

namespace dovrana {
namespace {

int frames_in(Duration time) {
    // Rounds up, so 2.5 frame times make 3 frames. The tolerance keeps a rounding error in a whole
    // number of frames from adding one more, and zero or negative times still give 1.
    return std::max(1, static_cast<int>(std::ceil((time - Clock::tolerance) / frame_time)));
}

}  // namespace

std::filesystem::path baked_resources() {
    return DOVRANA_RESOURCES;
}

Simulation::Simulation(const SimulationOptions& options)
    : documents(options.documents.empty() ? own_documents_.emplace().path() : options.documents),
      machine(documents, options.resources, options.deployment, options.file_calls,
              options.writes_behind),
      system(desktop::describe_system(options.os, machine.deployment), options.epoch, options.echo),
      engine(machine.platform(options.screen, system, renderer, speaker_, options.plugins,
                              options.reads_ahead),
             options.seed) {}

void Simulation::frame(Duration elapsed) {
    // The wall clock moves first, so the engine's step already sees the new time.
    system.pass(elapsed);
    engine.advance(elapsed);
    machine.after_frame(system);
    if (after_frame) after_frame();
}

void Simulation::wait(Duration time) {
    for (int left = frames_in(time); left > 0; --left) frame();
}

bool Simulation::wait_until(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested before each frame, so none runs if it holds already, and once more
    // after the last.
    for (int left = frames_in(limit); left > 0 && !condition(); --left) frame();
    return condition();
}

void Simulation::touch(TouchPhase phase, Vec2 position) {
    finger_ = position;
    const Vec2 pixel = engine.screen.to_pixels()(position);
    engine.on_finger({.phase = phase, .x = pixel.x, .y = pixel.y});
    frame();
}

void Simulation::tap(Vec2 position) {
    down(position);
    up(position);
}

void Simulation::slide(Vec2 to, Duration time) {
    // Copied, because each `move` overwrites `finger_`. From x = 0 to 100 in 4 steps, the events
    // fall at 25, 50, 75 and 100; the start gets none, as the finger is there already.
    const Vec2 from = finger_;
    const int steps = frames_in(time);
    for (int step = 1; step <= steps; ++step) {
        move(mix(from, to, static_cast<float>(step) / static_cast<float>(steps)));
    }
}

void Simulation::press(const std::string& key) {
    engine.on_key({key, KeyPhase::down});
    engine.on_key({key, KeyPhase::up});
    frame();
}

void Simulation::suspend() {
    engine.on_app_event(AppEvent::suspend);
    machine.after(AppEvent::suspend, system);
}

void Simulation::resume(Duration away) {
    // The time away passes before the event, so the game finds the later clock when it resumes.
    // The engine is not advanced by it.
    system.pass(away);
    engine.on_app_event(AppEvent::resume);
}

void Simulation::net() {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    // Running out of time is not reported; `engine.network.in_flight()` is then still above zero.
    while (engine.network.in_flight() > 0 && std::chrono::steady_clock::now() < deadline) {
        engine.network.deliver_answers();
        std::this_thread::sleep_for(1ms);
    }
}

std::vector<Sighting> Simulation::find_all(std::string_view name) const {
    auto sightings = engine.stage.look();
    // The slash keeps whole names apart: "door" matches "hall/door" but not "hall/trapdoor".
    const std::string ending = "/" + std::string(name);
    std::erase_if(sightings, [&](const Sighting& sighting) {
        return sighting.name != name && !sighting.name.ends_with(ending);
    });
    return sightings;
}

std::optional<Sighting> Simulation::find(std::string_view name) const {
    const auto all = find_all(name);
    return all.empty() ? std::nullopt : std::optional(all.back());
}

bool Simulation::is_playing(std::string_view name) const {
    const std::vector<std::string> playing = engine.audio.playing();
    return std::any_of(playing.begin(), playing.end(), [&](const std::string& path) {
        return std::filesystem::path(path).stem() == name;
    });
}

bool Simulation::shot(const std::filesystem::path& file) {
    const auto bytes = machine.codecs.encode_image(engine.capture(), ImageFormat::png);
    // Without an encoded image no file is opened. The flush comes before `good`, so a failure to
    // write the buffered bytes counts too.
    return bytes && (std::ofstream(file, std::ios::binary) << *bytes << std::flush).good();
}

}  // namespace dovrana
