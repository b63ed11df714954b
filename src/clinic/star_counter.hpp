#pragma once

#include "clinic/clinic.hpp"
#include "toolkit/game_object.hpp"

namespace dovrana {

/// How an earned star flies to the counter.
struct StarFlight {
    Vec2 from{center_x, 0.7f * Screen::content.height};
    Group* group = nullptr;  // where the star and its trail are drawn; null: in the counter
    Vec2 offset;             // of that group, in the counter's coordinates
    bool gift = false;       // a small star
    Duration collect_time = 500ms;
    Callback callback;  // once it has landed; it must not outlive `group`
};

/// Shows the wallet at the top right. Making or destroying one clears the particle engine.
class StarCounter : public GameObject {
public:
    StarCounter(Group& parent, Clinic& clinic, bool no_particles = false);

    /// How the count is written.
    static constexpr TextStyle count_style{display_font, 20, Color::rgb(41, 113, 136)};

    /// Shows the wallet's count.
    void update();

    /// Credits the stars at once, and shows them when one star has flown in. A star that is still
    /// flying vanishes without its callback. Gives the length of the whole effect.
    Duration add_coins(int n = 1, const StarFlight& flight = {});

    void take_coins(int n = 1);

    /// A squash of the whole counter.
    void update_effect();

    /// Slides the counter aside and back.
    void show(bool flag = true);

protected:
    void on_destroy() override;

private:
    void clear_particles();
    void define_particles();
    Emitter& emitter(std::string_view name);
    void fly(Image& star, const StarFlight& flight);

    Wallet& wallet_;
    Group& counter_;
    Vec2 collect_;  // where stars land
    Handle<Text> coins_;
    bool is_hidden_ = false;
};

}  // namespace dovrana
