#pragma once

#include "fuzz/readers/stand_ins.hpp"
#include "main/game.hpp"
#include "platform/desktop/offscreen_renderer.hpp"
#include "platform/sdl/nettle_crypto.hpp"

namespace dovrana::fuzz {

/// A device with its documents and its servers. It outlasts the runs of the game on it.
class Sandbox {
public:
    /// The variant chooses the screen, the random numbers, and whether it is a debug build.
    explicit Sandbox(std::size_t variant);

    MemoryFiles files;
    CannedHttp http;
    QuickCodecs codecs;
    QuickSystem system;

    /// Notes a fault among the game's own error lines, unless the condition holds.
    void expect(bool condition, std::string_view fault);

private:
    friend class Run;

    Platform platform();
    Settings settings() const;

    std::size_t variant_;
    desktop::OffscreenRenderer renderer_;
    QuickSpeaker speaker_;
    sdl::NettleCrypto crypto_;
};

/// One run of the game, from the end of its start-up. No scene is entered.
class Run {
public:
    explicit Run(Sandbox& sandbox, const Modules& modules = {});

    Sandbox& sandbox;
    Engine engine;

private:
    Game game_;

public:
    Context& context = game_.context;

    /// Runs long frames until that time has passed, and paints the last.
    void wait(Duration time);

    void tap(Vec2 place);
    void drag(Vec2 from, Vec2 to);
    void back();

    /// Taps the foremost few of the things on the screen.
    void tap_around();

    /// A picture or text on the screen whose name holds this.
    std::optional<Sighting> find(std::string_view fragment) const;
    bool shows(std::string_view fragment) const { return find(fragment).has_value(); }

private:
    void touch(TouchPhase phase, Vec2 place);
};

}  // namespace dovrana::fuzz
