#pragma once

#include "engine/alerts.hpp"
#include "engine/audio.hpp"
#include "engine/costs.hpp"
#include "engine/event_bus.hpp"
#include "engine/fonts.hpp"
#include "engine/network.hpp"
#include "engine/painter.hpp"
#include "engine/particles.hpp"
#include "engine/physics.hpp"
#include "engine/pictures.hpp"
#include "engine/random.hpp"
#include "engine/scenes.hpp"
#include "engine/skeleton/skeleton_files.hpp"
#include "engine/stage.hpp"
#include "platform/application.hpp"

#include <optional>

namespace dovrana {

/// How much is alive. Figures that grow from one visit to the next show a leak.
struct Census {
    std::size_t nodes = 0;
    std::size_t timers = 0;
    std::size_t tweens = 0;
    std::size_t listeners = 0;

    bool operator==(const Census&) const = default;
};

/// One running game's engine: its services, and the frame that drives them.
class Engine final : public Application {
public:
    Engine(const Platform& host, std::uint64_t seed);
    ~Engine() override;

    const Platform platform;
    const Screen screen;
    /// The part of the screen that the game shows, which a host fits to a window whose shape has
    /// changed since; none for the whole screen.
    std::optional<Rect> shown;
    Supervisor supervisor;
    Clock clock;
    Random random;
    Costs costs;

    Signal<> frame;
    Signal<const KeyEvent&> key;
    Signal<AppEvent> app_event;

    /// Every exception that leaves a handler. One that no listener consumes is shown in an alert.
    Signal<const UnhandledError&> unhandledError;
    EventBus events;

    Timers timers;
    Tweens tweens;
    Pictures pictures;
    Fonts fonts;
    SkeletonFiles skeletons;
    Audio audio;
    Network network;
    Physics physics;
    Particles particles;
    Stage stage;
    Scenes scenes;
    Alerts alerts;

    void on_finger(const FingerEvent& event) override;
    void on_key(const KeyEvent& event) override;
    void on_app_event(AppEvent event) override;
    void advance(Duration elapsed) override;
    const DrawList& paint() override;

    /// The end of a frame: changes the scene if that was asked for, and frees what was destroyed.
    void settle();

    /// Destroys every node. Call it while all that their hooks use is still there.
    void shut_down();

    /// The screen as it is now, or one node of it in its place.
    Bitmap capture(const Node* only = nullptr);

    Census census() const;

private:
    void report(const UnhandledError& error);

    DrawList picture_;
    TaskHandle error_alert_;
    bool back_closed_alert_ = false;  // by the press that is under way
    bool suspended_ = false;
    bool reporting_ = false;
};

}  // namespace dovrana
