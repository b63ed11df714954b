#pragma once

#include "engine/scenes.hpp"

#include <string>

namespace dovrana {

class Context;

/// What every scene of the game does: it reports itself when shown, answers the back key, and has
/// itself removed once hidden, so that each visit starts fresh. A subclass builds its game object
/// in its constructor, and calls these handlers from its own.
class GameScene : public Scene {
public:
    GameScene(Group& parent, Context& context, std::string name);

    /// From the end of the fade in to the start of the fade out.
    bool is_loaded = false;

    /// May be empty. A popup may put its own action here while it is open.
    Callback onBackButtonPressed;

protected:
    void on_show(Phase phase) override;
    void on_hide(Phase phase) override;

    Context& context() const { return context_; }

private:
    Context& context_;
    std::string name_;  // the one that it is removed by
};

}  // namespace dovrana
