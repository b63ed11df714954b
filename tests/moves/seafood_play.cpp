/*
 * Takes an animal from the belt and drops it on its own box or on a wrong one. Pairs are handed on
 * as references into seafood_pairs, so an address tells which animal is held and its label finds
 * the box. pick_up_animal leaves the finger down, and drop_animal_at lifts it.
 */
#include "moves/seafood_play.hpp"

namespace dovrana {
namespace {

// The animal hangs 35 above the finger: to bring its middle to y 200, the finger goes to 235.
constexpr Vec2 finger_below_animal{0, 35};

/// Where the box with that label stands, once it is there.
Vec2 box_with(Player& player, std::string_view label) {
    // Boxes rest at x 40 or 280, both 120 from the middle line at 160; any other distance means
    // that the box is still moving.
    player.wait_until(
        [&] { return std::abs(std::abs(player.find(label)->position.x - 160) - 120) < 0.01f; });
    return player.find(label)->position;
}

void sort_rightly(Player& player) {
    drop_animal_at(player, box_with(player, pick_up_animal(player).label));
}

void sort_wrongly(Player& player) {
    // The first pair gets the second box and every other pair the first, so the box is never the
    // right one.
    const bool holds_first = &pick_up_animal(player) == &seafood_pairs[0];
    drop_animal_at(player, box_with(player, seafood_pairs[holds_first ? 1 : 0].label));
}

}  // namespace

std::vector<Rider> riders(const Player& player) {
    std::vector<Rider> found;
    for (const SeafoodPair& pair : seafood_pairs) {
        for (const Sighting& animal : player.find_all(pair.animal)) {
            const auto [x, y] = animal.position;
            if (x == 160 && 130 < y && y < 460) found.push_back({&pair, animal.position});
        }
    }
    return found;
}

const SeafoodPair& pick_up_animal(Player& player) {
    for (int looks = 0; riders(player).empty(); ++looks) {
        if (looks == 100) throw std::runtime_error("no animal comes by");
        player.wait(200ms);
    }
    const Rider rider = riders(player).front();
    player.down(rider.place);
    player.wait(200ms);
    return *rider.pair;
}

void drop_animal_at(Player& player, Vec2 place) {
    player.move(place + finger_below_animal);
    player.up();
}

Play seafood_play() {
    return {.scene = "minigame_seafood",
            .door = 3,
            .room = "doctors_office_seafood",
            .steps = 20,
            .play_right = sort_rightly,
            .play_wrong = sort_wrongly};
}

}  // namespace dovrana
