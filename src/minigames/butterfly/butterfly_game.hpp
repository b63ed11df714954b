#pragma once

#include "minigames/minigame.hpp"

namespace dovrana {

class Butterfly;
class Frog;
class Meadow;
class TapHint;

/// Taps keep a butterfly in the air, to gather pollen from the flowers that drift by. A frog goes
/// for one that is left to sit.
class ButterflyGame : public Minigame {
public:
    static constexpr std::array<std::string_view, 5> layer_names{"back", "middle", "fly", "front",
                                                                 "popup"};
    static constexpr MinigameSpec game_spec{.scene = "minigame_butterfly",
                                            .scene_name = "minigame_butterfly",
                                            .folder = "flappy_butterfly",
                                            .debug_tag = "butterfly minigame:",
                                            .layers = layer_names,
                                            .steps = 10,
                                            .allergy_row = AllergyRow::pollen};

    ButterflyGame(Group& parent, Context& context);

    /// Leaves no particles behind for the scenes that follow.
    static void on_scene_destroyed(Engine& engine);

    /// The more there is, the faster the meadow goes by.
    int nr_collected_dust() const { return 1 + points(); }

    Butterfly& butterfly() const { return *butterfly_; }

private:
    void add_floor();
    void add_tap_area();
    void on_tap(const Touch& touch);
    void run_frog_clock();
    void on_full() override;

    Handle<Meadow> meadow_;
    Handle<Butterfly> butterfly_;
    Handle<Frog> frog_;
    Handle<TapHint> hint_;
    std::optional<Duration> last_tap_time_;
};

}  // namespace dovrana
