#pragma once

#include "minigames/doughnuts/flavours.hpp"
#include "minigames/minigame.hpp"

namespace dovrana {

/// The three colour buttons below the stack. A press counts when the finger lifts, wherever it is.
class ColorPanel : public GameObject {
public:
    ColorPanel(Group& parent, const Minigame& game, const GameColors& game_colors,
               std::function<void(int colorID)> pressed);

    void disableTouch();

private:
    void click(Node& button);

    std::vector<Node*> buttons_;
};

}  // namespace dovrana
