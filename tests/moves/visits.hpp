#pragma once

#include "support/player.hpp"

namespace dovrana {

// The ways from scene to scene, by touch alone. Each throws when the game does not go along.

inline constexpr std::string_view reception_scene = "scene_reception";

/// Runs frames until the condition holds, or throws after half a minute.
void await(Player& player, const std::function<bool()>& condition, std::string_view what);
void await_scene(Player& player, std::string_view scene);

/// Taps the last button of every alert that is open or waiting.
void answer_alerts(Player& player);

/// From a title screen to the reception.
void press_play(Player& player);

/// Wins the minigame that is shown, or what is left of it, and follows its card into the room.
void win_minigame(Player& player);

/// Uses every tool that is still needed, takes the star, and comes back to the reception.
void cure_patient(Player& player);

/// Goes one scene nearer to the title menu, closing whatever is in the way.
void go_home(Player& player);

/// Not by touch: changes the scene as the game would.
void jump_to(Player& player, std::string_view scene);

/// Jumps to an empty scene and counts what outlives the others.
Census census_backstage(Player& player);

}  // namespace dovrana
