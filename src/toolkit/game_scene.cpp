/*
 * Marks a scene as loaded once it is fully shown, and removes it by name when it is fully hidden.
 */
#include "toolkit/game_scene.hpp"

#include "toolkit/context.hpp"

namespace dovrana {

GameScene::GameScene(Group& parent, Context& context, std::string name)
    : Scene(parent), context_(context), name_(std::move(name)) {}

void GameScene::on_show(Phase phase) {
    if (phase != Phase::did) return;
    is_loaded = true;
    context_.utils.logScreen(engine().scenes.current_name());
}

void GameScene::on_hide(Phase phase) {
    // Cleared in either phase, while the removal waits for the hide to finish.
    is_loaded = false;
    if (phase == Phase::did) engine().scenes.remove(name_);
}

}  // namespace dovrana
