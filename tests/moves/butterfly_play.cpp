/*
 * Steers the butterfly towards a blossom for the right move and lets a point be lost for the wrong
 * one. Each turn of gather_pollen finds butterfly and blossoms anew, because both are judged by
 * where the screen shows them now.
 */
#include "moves/butterfly_play.hpp"

namespace dovrana {
namespace {

// Touches nothing and lets time run until the points fall below their count at entry.
void wait_for_the_frog(Player& player) {
    const int before = points(player);
    if (!player.wait_until([&] { return points(player) < before; }, 8s)) {
        throw std::runtime_error("the frog takes no step");
    }
}

}  // namespace

std::vector<Vec2> blossoms(const Player& player) {
    std::vector<Vec2> places;
    for (const auto* kind : {"flover_1.png", "flover_2.png", "flover_3.png"}) {
        for (const Sighting& blossom : player.find_all(kind)) places.push_back(blossom.position);
    }
    std::sort(places.begin(), places.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    return places;
}

void gather_pollen(Player& player) {
    const int before = points(player);
    for (int moves = 0; points(player) == before; ++moves) {
        if (moves == 2000) throw std::runtime_error("no blossom can be reached");
        const Vec2 butterfly = player.find(butterfly_sheet).value().position;
        const auto places = blossoms(player);
        // The list is sorted by x. With the butterfly at 100 and blossoms at 60 and 250, the front
        // one is already behind it, so the goal is 250.
        const Vec2 next = places.front().x > butterfly.x ? places.front() : places.back();
        // Since y grows downwards, a butterfly below its goal needs a tap; otherwise one frame
        // passes without a touch.
        butterfly.y > next.y ? player.tap(content_center) : player.frame();
    }
}

Play butterfly_play() {
    return {.scene = "minigame_butterfly",
            .door = 1,
            .room = "doctors_office_pollen",
            .steps = 10,
            .play_right = gather_pollen,
            .play_wrong = wait_for_the_frog};
}

}  // namespace dovrana
