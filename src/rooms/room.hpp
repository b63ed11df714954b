#pragma once

#include "clinic/idle_clock.hpp"
#include "clinic/patient.hpp"
#include "clinic/star_counter.hpp"
#include "rooms/lib_ui.hpp"
#include "rooms/puzzle.hpp"
#include "rooms/tool.hpp"
#include "rooms/zone.hpp"
#include "toolkit/game_scene.hpp"

#include <span>

namespace dovrana {

class WinPopup;

inline constexpr std::array<std::string_view, 7> plain_layers{
    "back", "middle", "front", "character", "tools", "ui", "popup"};

struct RoomSpec {
    std::string_view scene_name;
    Disease disease;
    int actions;              // the steps of its treatment
    std::string_view folder;  // of its tools' pictures, below "images/doctors_office/"
    std::string_view debug_tag;
    std::span<const std::string_view> layers;  // bottom to top; the patient and "front" go above
    std::string_view kit_layer = "ui";
    std::string_view tool_layer = "tools";
    bool ends_with_success_sound = true;
    bool desk_always_sounds = false;  // also when a tool comes back with no work left
};

/// One of the patient's animations.
struct Cue {
    std::string animation;
    bool loop = false;
};

using Script = std::vector<Cue>;

inline Cue looping(std::string animation) {
    return {std::move(animation), true};
}

/// What the patient does when nothing is being done to it.
inline Cue resting() {
    return looping("idle_sad_2");
}

/// One visit to a treatment room. A room is its spec, four tools, and the hooks below.
class Room : public GameObject {
public:
    Room(Group& parent, Clinic& clinic, const RoomSpec& room_spec);

    const RoomSpec spec;

    Handle<Tool> toolActive;
    Handle<Node> spreadingRect;  // where an ointment waits to be rubbed in
    bool smearing = false;       // the finger itself is rubbing
    bool rndSad = true;          // the idle prompt plays sad animations
    bool enabled = false;

    /// Whether every cure flag is set.
    virtual bool is_cured() const = 0;

    /// False once the ending has run or home has been pressed: nothing more is taken or scored.
    bool is_open() const { return open_; }

    /// Also while it is fading away.
    bool has_puzzle() const { return static_cast<bool>(puzzle_); }

    Patient& patient() const { return *patient_; }
    ProgressLine& progress_bar() const { return *progress_bar_; }
    HomeButton& homeButton() const { return *home_button_; }
    StarCounter& star_counter() const { return *star_counter_; }
    Group& layer(std::string_view name) const;
    void raise(std::string_view name) const { layer(name).to_front(); }
    std::string picture(std::string_view name) const;
    void log(std::string_view message) const { context().debug_log(spec.debug_tag, message); }

    Vec2 feet() const { return patient_->position(); }
    bool in_zone(Vec2 point, const Zone& zone) const { return zone.contains(point - feet()); }
    bool in_zone(Vec2 point, std::span<const Zone> zones) const;

    /// Sets the script's first animation and queues the others.
    void act(const Script& script);
    void queue(const Script& script);

    /// The reward for a finished step.
    void small_stars();

    /// Opens `Kind(layer, room, args...)` over everything, unless the room is being left.
    template <class Kind, class... Args>
    void open_puzzle(std::string_view layer_name, Args&&... args) {
        if (!open_) return;
        patient_->popup_active = true;
        puzzle_ = layer(layer_name).add<Kind>(*this, std::forward<Args>(args)...);
        raise(layer_name);
    }

    /// The ending. It runs once.
    void onComplete();
    void show_win_card();

    /// Gives up the treatment: the tool in hand returns, and soon the reception comes.
    void abandon_treatment();

    void onBackButtonPressed();
    void enable(bool flag) { enabled = flag; }

protected:
    /// Adds `Kind(layer, room, args...)`. The order of adding is that of the idle prompts.
    template <class Kind, class Self, class... Args>
    Kind& add_tool(Self& self, Args&&... args) {
        Kind& tool = layer(spec.tool_layer).template add<Kind>(self, std::forward<Args>(args)...);
        tools_.push_back(items.keep(tool.spec.key, tool));
        return tool;
    }

    virtual Script opening_script() = 0;
    virtual Script prompt_script() = 0;

    /// The room's own first step of the ending.
    virtual void on_complete() {}

    /// The patient's joy at the ending.
    virtual void celebrate();

    /// Makes everything stop listening. A room adds what it has besides its tools.
    virtual void disable_touch();

    void on_destroy() override;

private:
    void tick();
    bool is_hand_free() const { return !toolActive && !smearing; }

    Handle<Patient> patient_;
    Handle<ProgressLine> progress_bar_;
    Handle<HomeButton> home_button_;
    Handle<StarCounter> star_counter_;
    std::vector<Handle<Tool>> tools_;
    Handle<Puzzle> puzzle_;
    Handle<WinPopup> win_popup_;
    IdleClock idle_clock_{10s};
    bool open_ = true;
    bool rest_is_last_ = false;  // of all that the patient has been told to do
};

/// The scene of the room `Kind`, which has a constant `RoomSpec room_spec`.
template <class Kind>
class RoomScene : public GameScene {
public:
    RoomScene(Group& parent, Clinic& clinic)
        : GameScene(parent, clinic.context, std::string(Kind::room_spec.scene_name)) {
        Room& room = add<Kind>(clinic);
        room.enable(true);
        onBackButtonPressed = [&room] { room.onBackButtonPressed(); };
    }

protected:
    void on_destroy() override { engine().particles.clean_up(); }
};

}  // namespace dovrana
