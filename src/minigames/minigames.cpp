/*
 * Registers the minigames with the clinic, each under the scene name from its own spec.
 */
#include "minigames/minigames.hpp"

#include "minigames/butterfly/butterfly_game.hpp"
#include "minigames/doughnuts/doughnut_game.hpp"
#include "minigames/seafood/seafood_game.hpp"
#include "minigames/slingshot/slingshot_game.hpp"

namespace dovrana {
namespace {

// The fold defines one scene per type, in the order given. A type needs a constant game_spec and
// whatever else MinigameScene asks of it.
template <class... Kinds>
void define([[maybe_unused]] Clinic& clinic) {
    (clinic.define_scene<MinigameScene<Kinds>>(std::string(Kinds::game_spec.scene)), ...);
}

}  // namespace

void define_minigame_scenes(Clinic& clinic) {
    define<SlingshotGame, DoughnutGame, ButterflyGame, SeafoodGame>(clinic);
}

}  // namespace dovrana
