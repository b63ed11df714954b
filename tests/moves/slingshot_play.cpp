#include "moves/slingshot_play.hpp"

namespace dovrana {
namespace {

constexpr float pull_to_flight = 4;

}  // namespace

Vec2 slingshot_pivot(const Player& player) {
    return {160, player.context.visible_area.bottom - 110};
}

void shoot_at(Player& player, Vec2 place) {
    const Vec2 pivot = slingshot_pivot(player);
    player.down(pivot);
    player.move(pivot + (pivot - place) * (1 / pull_to_flight));
    player.up();
    player.wait(150ms);
}

Vec2 hit_target(Player& player, std::string_view sheet) {
    player.wait(700ms);  // the last burst is over

    // In the middle of the screen a target can be reached, and does not get away in time.
    Vec2 place;
    const auto in_reach = [&] {
        const std::vector<Sighting> targets = player.find_all(sheet);
        return std::any_of(targets.begin(), targets.end(), [&](const Sighting& target) {
            place = target.position;
            return std::abs(place.x - 160) < 100;
        });
    };
    if (!player.wait_until(in_reach, 60s)) throw std::runtime_error("no target comes by");
    shoot_at(player, place);
    return place;
}

Play slingshot_play() {
    return {.scene = "minigame_bee",
            .door = 4,
            .room = "doctors_office_bee",
            .steps = 10,
            .play_right = [](Player& player) { hit_target(player, jar_sheet); },
            .play_wrong = [](Player& player) { hit_target(player, hive_sheet); }};
}

}  // namespace dovrana
