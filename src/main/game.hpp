#pragma once

#include "main/modules.hpp"
#include "toolkit/context.hpp"

namespace dovrana {

/// One run of the game on an engine, which it shuts down when it goes. Making it is the start-up.
class Game {
public:
    /// With an empty `first_scene` no scene is entered.
    Game(Engine& engine, Settings settings, const Modules& modules = standard_modules(),
         std::string_view first_scene = "menu");
    ~Game();

    Context context;

private:
    void start_services(const Modules& modules);
    void load(const Modules::Loader& loader);
    void attempt(const Callback& step);
    bool on_key(const KeyEvent& event);
    void press_back();

    std::vector<std::shared_ptr<void>> loaded_;
    bool back_waiting_ = false;
};

}  // namespace dovrana
