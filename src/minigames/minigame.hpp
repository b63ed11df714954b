#pragma once

#include "clinic/clinic.hpp"
#include "clinic/progress_strip.hpp"
#include "minigames/popup_allergic.hpp"
#include "toolkit/game_scene.hpp"

#include <span>

namespace dovrana {

struct MinigameSpec {
    std::string_view scene;
    std::string_view
        scene_name;           // what it removes when hidden: any other than `scene` keeps it loaded
    std::string_view folder;  // of its pictures, below "images/"
    std::string_view debug_tag;
    std::span<const std::string_view> layers;  // bottom to top
    int steps;
    Duration step_time = 500ms;
    AllergyRow allergy_row;
    std::string_view full_line = "line full";  // for the debug log

    /// Unless the card goes into a lower layer, it covers everything and the home button fades.
    std::string_view card_layer = "popup";

    BounceTimes home_times = bounce_times::steady;
    float home_rest = 1;
    std::optional<Duration> home_fade = 300ms;  // none: that of any change of scene
};

/// One visit to a minigame: a score bar, a home button, and the allergy card when the bar is full.
/// A game is its spec and its playfield, which calls `addPoints` and `removePoints`.
class Minigame : public GameObject {
public:
    Minigame(Group& parent, Context& context, const MinigameSpec& game_spec);

    const MinigameSpec spec;

    // Each tells whether it changed the bar, which cannot pass either end.
    bool addPoints();
    bool removePoints();

    /// The steps on the bar.
    int points() const;

    /// False from the moment the bar is first full.
    bool is_running() const { return running_; }

    /// This frame's length in thirtieths of a second, which is what speeds are given per.
    float frame_factor() const;

    Group& layer(std::string_view name) const;
    std::string picture(std::string_view name) const;
    void log(std::string_view message) const { context().debug_log(spec.debug_tag, message); }

    void onBackButtonPressed();

    /// Comes after the fade out, when the game itself is long gone. A game may hide it with its
    /// own.
    static void on_scene_destroyed(Engine&) {}

protected:
    /// Adds the score bar and the home button. Every game does so once while it is built.
    void add_controls(Group& parent);

    /// Stops the play. It comes once, just before the card.
    virtual void on_full() {}

    void on_destroy() override;

private:
    void showPopup();

    Handle<ProgressStrip> score_;
    Handle<Group> home_button_;
    bool running_ = true;
};

/// The scene of the game `Kind`, which has a constant `MinigameSpec game_spec`.
template <class Kind>
class MinigameScene : public GameScene {
public:
    MinigameScene(Group& parent, Clinic& clinic)
        : GameScene(parent, clinic.context, std::string(Kind::game_spec.scene_name)),
          game_(add<Kind>(context())) {
        onBackButtonPressed = [this] {
            context().debug_log(Kind::game_spec.debug_tag,
                                "onBackButtonPressed " + std::string(Kind::game_spec.scene_name));
            if (game_) game_->onBackButtonPressed();
        };
    }

protected:
    void on_show(Phase phase) override {
        if (!game_) game_ = add<Kind>(context());
        GameScene::on_show(phase);
    }

    void on_hide(Phase phase) override {
        if (game_) game_->destroy();
        GameScene::on_hide(phase);
    }

    void on_destroy() override {
        GameScene::on_destroy();
        Kind::on_scene_destroyed(engine());
    }

private:
    Handle<Minigame> game_;
};

}  // namespace dovrana
