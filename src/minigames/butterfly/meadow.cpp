/*
 * Moves leaves and flowers to the left on each frame while the game runs, faster with every point
 * on the bar. Leaves that leave the screen are moved back to the right and reused. A flower is
 * destroyed and replaced instead, so the newcomer has a new look and height and can give pollen
 * again.
 */
#include "minigames/butterfly/meadow.hpp"

#include "minigames/butterfly/butterfly.hpp"
#include "minigames/butterfly/butterfly_game.hpp"

namespace dovrana {
namespace {

struct Foliage {
    std::string_view picture;
    Size size;
    float offset;  // from the middle of the screen, at the start
    bool hangs;    // from the top edge; otherwise it grows from the bottom edge
};

constexpr Foliage foliage[] = {{"front_leafs_1.png", {362, 211}, 0, true},
                               {"front_leafs_2.png", {347, 170}, 400, true},
                               {"front_leafs_3.png", {256, 111}, 0, false},
                               {"front_leafs_3.png", {256, 111}, 350, false}};

// In units per thirtieth of a second.
constexpr float leaf_speed = 1;
constexpr float flower_speed = 2;
// Added to both speeds alike. An empty bar counts as 1 dust, so a flower moves 2 + 1/6, about
// 2.17; at 9 points it moves 2 + 10/6, about 3.67.
constexpr float speed_per_dust = 1.0f / 6;

constexpr float leaf_exit = -180;
constexpr float leaf_entry = 650;
// Half of the 121 wide blossom is 60.5, which leaves a little room for the sway.
constexpr float flower_reach = 70;  // it is out of sight this far past the left edge
constexpr float flower_entry = 500;
constexpr float flower_gap = 300;

}  // namespace

MeadowFlower::MeadowFlower(Group& parent, ButterflyGame& game, float start_x)
    : GameObject(parent, game.context()), game_(game) {
    const auto one_of = [&](const std::string& name, int kinds) {
        return game.picture(name + std::to_string(random().between(1, kinds)) + ".png");
    };
    // Anchored at its top end, the trunk runs down from the origin, where the blossom sits over
    // it.
    new_image(one_of("trunk_", 2), {38, 506}).anchor.y = 0;
    new_image(one_of("flover_", 3), {121, 112});
    move_to({start_x, utils().calcY(random().whole(70, 270))});
    ui_effects().shake(*this, {.angle = 2,
                               .time_min = Duration(random().between(4000, 6000)),
                               .loops = 50,
                               .name = std::string(main_transition),
                               .loop_timer_name = std::string(main_timer)});
    // A sensor reports contact without pushing back, so the butterfly can pass through the
    // blossom.
    engine().physics.add_circle(*this, 20, {.friction = 0.03f, .bounce = 0.01f, .sensor = true});
}

void MeadowFlower::remove_blossom() {
    // Marked first: the step that fills the bar tears this flower down.
    if (std::exchange(collided_, true)) return;
    game_.butterfly().take_pollen();
    // Stays last, because nothing of this flower may be used once the call returns.
    game_.addPoints();
}

Meadow::Meadow(Group& parent, ButterflyGame& game)
    : GameObject(parent, game.context()), game_(game), back_(*add_layer("back")) {
    const Rect& area = visible_area();
    for (const auto& [picture, size, offset, hangs] : foliage) {
        // Each picture is anchored to its own screen edge and starts 5 units beyond it, so that no
        // gap shows there.
        const Vec2 place{center_x + offset, hangs ? area.top - 5 : area.bottom + 5};
        Node& leaves = back_.new_image(game.picture(picture), size, place);
        leaves.anchor.y = hangs ? 0 : 1;
        leaves_.emplace_back(leaves);
    }
    flowers_[0] = back_.add<MeadowFlower>(game, area.right);
    flowers_[1] = back_.add<MeadowFlower>(game, area.right + flower_gap);
    on_frame([this] { scroll(); });
}

// Call this only when the game no longer runs: scroll uses both flowers without checking that they
// exist.
void Meadow::remove_flowers() {
    for (const auto& flower : flowers_) {
        if (flower) flower->destroy();
    }
}

void Meadow::scroll() {
    if (!game_.is_running()) return;
    const float haste = static_cast<float>(game_.nr_collected_dust()) * speed_per_dust;
    const float dt = game_.frame_factor();

    for (const auto& leaves : leaves_) {
        if (!leaves) continue;  // its picture did not load
        // Leaves come back at 700 to 750, a random distance that keeps them from repeating the
        // same pattern.
        leaves->x = leaves->x > leaf_exit ? leaves->x - (leaf_speed + haste) * dt
                                          : leaf_entry + random().whole(50, 100);
    }
    for (auto& flower : flowers_) {
        if (flower->x + flower_reach > visible_area().left) {
            flower->x -= (flower_speed + haste) * dt;
        } else {
            flower->destroy();
            // The entry is fixed, so the gap varies slightly. With the left edge at 0, the first
            // flower leaves at -70 while the second is at 230, and re-enters 270 ahead of it; when
            // the second leaves, the first is at 200 and the gap is 300 again.
            flower = back_.add<MeadowFlower>(game_, flower_entry);
        }
    }
}

}  // namespace dovrana
