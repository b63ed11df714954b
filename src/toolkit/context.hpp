#pragma once

#include "engine/engine.hpp"
#include "toolkit/ad_mediator.hpp"
#include "toolkit/database.hpp"
#include "toolkit/debug/console.hpp"
#include "toolkit/debug/osd.hpp"
#include "toolkit/lib_particles.hpp"
#include "toolkit/parental_gate.hpp"
#include "toolkit/screen_frame.hpp"
#include "toolkit/session.hpp"
#include "toolkit/settings.hpp"
#include "toolkit/sounds.hpp"
#include "toolkit/ui_effects.hpp"
#include "toolkit/utils.hpp"

namespace dovrana {

enum class SceneEffect { crossFade };

/// What lives for a whole run and is shared by every layer. It is also the owner of the timers and
/// listeners that do. Making one does nothing yet: start-up brings its members up in their order.
class Context : public Actor {
public:
    Context(Engine& engine, Settings settings);
    ~Context() override;

    const Settings tovaro_settings;
    const Rect visible_area;

    Session session;
    LoadSave load_save;
    Database database;
    Utils utils;
    Console console;
    Osd osd;
    Sounds sounds;
    UiEffects ui_effects;
    StarEffects lib_particles;
    ParentalGate parental_gate;
    std::shared_ptr<AdMediator> lib_ads = std::make_shared<NoAds>();

    Density density;
    SceneEffect effect_next = SceneEffect::crossFade;
    SceneEffect effect_back = SceneEffect::crossFade;
    Duration effect_time = 100ms;

    bool reopened = false;           // true from a start until the first patient has been drawn
    bool KEY_EVENT_BLOCKED = false;  // a full-screen ad has the back key

    const Platform& platform() const { return engine().platform; }
    System& system() const { return platform().system; }
    UnixTime now() const { return system().now(); }

    /// Prints "TAG (time): message" in debug builds.
    void debug_log(std::string_view tag, std::string_view message) const;

    /// The hardware key of an Android device, or what stands for it in the simulator.
    bool is_back_key(const KeyEvent& event) const;

    bool go_to(std::string_view scene, SceneEffect effect, Duration time);

    /// With the usual effect, and the usual time unless one is given.
    bool go_to(std::string_view scene, std::optional<Duration> time = std::nullopt);
};

}  // namespace dovrana
