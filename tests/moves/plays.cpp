/*
 * Lists the minigames, finds the running one among the direct children of the current scene, and
 * plays it up to a wanted number of points.
 */
#include "moves/plays.hpp"

namespace dovrana {

std::vector<Play> all_plays() {
    return {
        slingshot_play(),
        seafood_play(),
        butterfly_play(),
        doughnut_play(),
    };
}

Minigame& minigame(Player& player) {
    for (Node* child : player.engine.scenes.current()->children()) {
        if (auto* game = dynamic_cast<Minigame*>(child)) return *game;
    }
    throw std::runtime_error("no minigame runs in " + player.scene());
}

void play_up_to(Player& player, const Play& play, int steps) {
    // A bar of 10 steps allows 20 moves, so moves that earn nothing end in the throw below.
    for (int moves = 0; moves < 2 * play.steps && points(player) < steps; ++moves) {
        play.play_right(player);
    }
    if (points(player) < steps) throw std::runtime_error("the right moves do not fill the bar");
}

}  // namespace dovrana
