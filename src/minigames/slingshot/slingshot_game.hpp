#pragma once

#include "minigames/slingshot/target.hpp"

namespace dovrana {

/// Jars and hives slide along three shelves. A jar that is hit scores, and a hive costs a step.
class SlingshotGame : public Minigame {
public:
    static constexpr std::string_view layer_names[] = {"back", "middle", "front", "ui", "popup"};
    static constexpr MinigameSpec game_spec{.scene = "minigame_bee",
                                            .scene_name = "minigame_bee",
                                            .folder = "honey_shot",
                                            .debug_tag = "bee shot:",
                                            .layers = layer_names,
                                            .steps = 10,
                                            .allergy_row = AllergyRow::bee};

    SlingshotGame(Group& parent, Context& context);

private:
    void add_orchard();
    void drift(Node& cloud, bool rightwards);
    void stock_shelf(int number);
    void move_targets();
    void hit_targets(Vec2 ball);

    std::vector<Handle<ShelfTarget>> targets_;
};

}  // namespace dovrana
