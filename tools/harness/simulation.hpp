#pragma once

#include "engine/engine.hpp"
#include "harness/virtual_system.hpp"
#include "platform/desktop/machine.hpp"
#include "platform/desktop/temporary_folder.hpp"
#include "platform/sdl/speakers.hpp"
#include "platform/stand_ins.hpp"

#include <type_traits>

#ifndef __EMSCRIPTEN__
#include "platform/desktop/offscreen_renderer.hpp"
#endif

namespace dovrana {

#ifdef __EMSCRIPTEN__
/// Node, which runs the tests compiled to WebAssembly, has nothing to draw with.
using SimulationRenderer = NoDrawing;
#else
using SimulationRenderer = desktop::OffscreenRenderer;
#endif

/// Whether a simulation can draw, and so make pictures and shots.
inline constexpr bool simulation_draws = !std::is_same_v<SimulationRenderer, NoDrawing>;

/// The resources that this build has baked.
std::filesystem::path baked_resources();

struct SimulationOptions {
    std::uint64_t seed = 1;
    UnixTime epoch = 1'800'000'000;
    ScreenSize screen;
    std::filesystem::path documents;  // empty: a fresh temporary folder
    std::filesystem::path resources = baked_resources();
    std::optional<std::string> deployment;  // JSON laid over the bundled deployment
    OperatingSystem os = OperatingSystem::android;
    Plugins plugins = stand_in_plugins();
    sdl::FileCalls* file_calls = nullptr;
    bool reads_ahead = false;      // it only costs time where frames do not wait for the clock
    bool writes_behind = false;    // documents changed off the frame, as the desktop's window does
    std::ostream* echo = nullptr;  // gets what the game prints
};

/// An engine with real files, network and renderer but no window, run on a virtual clock, and a
/// finger to play it with. Positions are content units. Nothing is drawn unless asked for.
class Simulation {
    std::optional<desktop::TemporaryFolder> own_documents_;
    sdl::SilentSpeaker speaker_;

public:
    explicit Simulation(const SimulationOptions& options = {});
    virtual ~Simulation() = default;

    const std::filesystem::path documents;
    SimulationRenderer renderer;
    desktop::Machine machine;
    VirtualSystem system;
    Engine engine;

    /// Called after every frame.
    Callback after_frame;

    void frame(Duration elapsed = frame_time);

    /// Runs frames until that time has passed, at least one.
    void wait(Duration time);

    /// Runs frames until the condition holds; false when `limit` passes first.
    bool wait_until(const std::function<bool()>& condition, Duration limit = 30s);

    // One event through the ordinary input path, then one frame.
    void down(Vec2 position) { touch(TouchPhase::began, position); }
    void move(Vec2 position) { touch(TouchPhase::moved, position); }
    void up(Vec2 position) { touch(TouchPhase::ended, position); }
    void up() { up(finger_); }
    void cancel() { touch(TouchPhase::cancelled, finger_); }

    void tap(Vec2 position);

    /// Moves the finger, which is down, along a straight line with one event a frame.
    void slide(Vec2 to, Duration time = 200ms);

    /// The key down and up, then one frame.
    void press(const std::string& key);
    void back() { press("back"); }

    void suspend();
    void resume(Duration away = {});

    /// Waits in real time, ten seconds at most, until no request is in flight. Runs no frame.
    void net();

    /// The foremost thing shown whose name is this one, or whose path ends in "/" and this one.
    std::optional<Sighting> find(std::string_view name) const;
    std::vector<Sighting> find_all(std::string_view name) const;

    /// Whether a file of this base name, such as "door_open", is playing.
    bool is_playing(std::string_view name) const;

    /// Draws the screen into a PNG file.
    bool shot(const std::filesystem::path& file);

private:
    void touch(TouchPhase phase, Vec2 position);

    Vec2 finger_;
};

}  // namespace dovrana
