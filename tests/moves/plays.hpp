#pragma once

#include "minigames/minigame.hpp"
#include "support/player.hpp"

namespace dovrana {

/// A minigame as a player knows it. Both moves are made by touch, from what the screen shows, and
/// return as soon as the bar has changed by one step.
struct Play {
    std::string_view scene;
    int door;
    std::string_view room;
    int steps;
    void (*play_right)(Player&);
    void (*play_wrong)(Player&);
};

/// Every minigame, for the tests of what they share.
std::vector<Play> all_plays();

Play slingshot_play();
Play seafood_play();
Play butterfly_play();
Play doughnut_play();

/// The game of the scene that is shown. Throws when there is none.
Minigame& minigame(Player& player);

inline int points(Player& player) {
    return minigame(player).points();
}

/// Makes right moves until the bar holds so many steps.
void play_up_to(Player& player, const Play& play, int steps);

inline void PrintTo(const Play& play, std::ostream* out) {
    *out << play.scene;
}

}  // namespace dovrana
