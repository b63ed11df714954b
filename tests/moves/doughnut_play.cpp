/*
 * Taps the button that matches the bottom doughnut of the stack, or one that does not. The two
 * moves and the two public lookups share find_button and differ only in its flag. It relies on
 * doughnuts_seen sorting by y, so that the last entry is the bottom one.
 */
#include "moves/doughnut_play.hpp"

namespace dovrana {
namespace {

constexpr std::pair<std::string_view, std::string_view> matches[] = {
    {"donut_brown.png", "button_brown.png"},   {"donut_green.png", "button_green.png"},
    {"donut_orange.png", "button_orange.png"}, {"donut_pink.png", "button_pink.png"},
    {"donut_purple.png", "button_violet.png"},
};

Vec2 find_button(const Player& player, bool matching) {
    std::vector<Sighting> stack = doughnuts_seen(player);
    // Only a doughnut exactly on the middle line belongs to the stack; one that is flying off to
    // the side must not pass for the bottom one.
    std::erase_if(stack, [](const Sighting& seen) { return seen.position.x != 160; });
    for (const auto& [doughnut, button] : matches) {
        // With a brown doughnut at the bottom, true fits only the brown row, while false passes
        // over it and takes the green button, or the next one that is shown.
        if (stack.back().name.ends_with(doughnut) == matching && player.find(button)) {
            return player.middle_of(button);
        }
    }
    throw std::runtime_error("there is no such button");
}

// As a template argument the flag leaves a plain function of one parameter, which fits the
// pointers in Play.
template <bool matching>
void press(Player& player) {
    player.wait(120ms);  // the last doughnut has flown
    player.tap(find_button(player, matching));
}

}  // namespace

std::vector<Sighting> doughnuts_seen(const Player& player) {
    std::vector<Sighting> all;
    for (const auto& [doughnut, button] : matches) {
        const std::vector<Sighting> found = player.find_all(doughnut);
        all.insert(all.end(), found.begin(), found.end());
    }
    std::sort(all.begin(), all.end(),
              [](const Sighting& a, const Sighting& b) { return a.position.y < b.position.y; });
    return all;
}

Vec2 matching_button(const Player& player) {
    return find_button(player, true);
}

Vec2 other_button(const Player& player) {
    return find_button(player, false);
}

Play doughnut_play() {
    return {.scene = "minigame_doughnuts",
            .door = 2,
            .room = "doctors_office_peanuts",
            .steps = 50,
            .play_right = press<true>,
            .play_wrong = press<false>};
}

}  // namespace dovrana
