#pragma once

#include "minigames/doughnuts/color_panel.hpp"
#include "minigames/doughnuts/doughnut.hpp"

#include <deque>

namespace dovrana {

/// The bakery behind the peanut door: the button of the bottom doughnut's colour knocks it out of
/// the stack, and another falls on top.
class DoughnutGame : public Minigame {
public:
    static constexpr std::array<std::string_view, 4> layer_names{"back", "middle", "front",
                                                                 "popup"};
    static constexpr MinigameSpec game_spec{.scene = "minigame_doughnuts",
                                            .scene_name = "minigame_doughnuts",
                                            .folder = "donuts_mg",
                                            .debug_tag = "scene1",
                                            .layers = layer_names,
                                            .steps = 50,
                                            .step_time = 200ms,
                                            .allergy_row = AllergyRow::peanuts};

    DoughnutGame(Group& parent, Context& context);

private:
    GameColors generate_rnd_colors();
    Doughnut& add_on_top(int slot);

    void press(int colorID);
    void knock_out();
    void refuse();

    void on_full() override { panel_->disableTouch(); }

    GameColors colors_{};
    std::deque<Doughnut*> stack_;  // from the top down
    TaskHandle top_doughnut_;      // the fall of the last refill
    Handle<ColorPanel> panel_;
};

}  // namespace dovrana
