#pragma once

#include "minigames/seafood/box.hpp"

namespace dovrana {

/// Sea animals ride down a belt. One dropped into the box that shows it scores, and one dropped
/// into another box costs a step.
class SeafoodGame : public Minigame {
public:
    static constexpr std::string_view layer_names[] = {"back",  "middle", "front",
                                                       "boxes", "drag",   "interface"};
    static constexpr MinigameSpec game_spec{.scene = "minigame_seafood",
                                            .scene_name = "sorting_seafood",
                                            .folder = "sorting_seafood",
                                            .debug_tag = "scene1",
                                            .layers = layer_names,
                                            .steps = 20,
                                            .allergy_row = AllergyRow::seafood,
                                            .full_line = "Win",
                                            .card_layer = "drag",
                                            .home_times = {120ms, 120ms, 100ms, 50ms, 50ms},
                                            .home_rest = 0.85f,
                                            .home_fade = std::nullopt};

    SeafoodGame(Group& parent, Context& context);

    /// Stops the belt and its sound. With `flag` it then starts them anew, the belt a second later.
    void start(bool flag);

private:
    static constexpr int slot_count = 6;

    struct Slot {
        Handle<SeaAnimal> animal;
        Handle<Node> board;
    };

    void add_hall();
    void spawnAnimal(int slot, float start_y);
    void spawnBoard(int slot, float start_y);
    void enterFrame();

    SeafoodBox& box_for(const SeaAnimal& animal) const;
    void resolve_drop(SeaAnimal& animal);
    void reward(const SeafoodBox& box);

    void on_full() override;

    std::vector<Handle<SeafoodBox>> boxes_;
    std::array<Slot, slot_count> slots_;  // numbered from 1, the lowest at the start
    TaskHandle frame_handler_;
    Playback conveyor_channel_;
    bool moveConveyor_ = false;
    int int_score_ = 0;  // only for the debug log, and only ever counts down
};

}  // namespace dovrana
