/*
 * Solves four puzzles by touch, taking the goals from the pictures on the stage. A solver waits
 * for its puzzle to open, repeats a single move such as catch_one or pour_tube, and then waits for
 * the panel's picture to go. Those waits record a failed expectation instead of throwing, so a
 * solver runs on after one has timed out.
 */
#include "moves/solvers.hpp"

namespace dovrana {
namespace {

constexpr std::string_view close_button = "button_x_exit.png";

void await_closing(Player& player, std::string_view panel) {
    EXPECT_TRUE(player.wait_until([&] { return !player.find(panel); }, 3s)) << panel;
}

/// Of those that are still free: the net shows its catch smaller, and in front of them.
Vec2 free_creature(const Player& player, std::string_view sheet) {
    // Pictures are listed from the back to the front. Starting at the net's back skips whatever
    // lies behind the puzzle, and the first match after it is a free creature, as a caught one is
    // drawn later.
    bool in_puzzle = false;
    for (const Sighting& seen : player.engine.stage.look()) {
        in_puzzle = in_puzzle || seen.name.ends_with("net_back.png");
        if (in_puzzle && seen.name.ends_with(sheet)) return seen.position;
    }
    throw std::runtime_error("no creature to catch");
}

}  // namespace

void await_puzzle(Player& player) {
    EXPECT_TRUE(player.wait_until([&] { return player.sees(close_button); }, 3s));
    player.wait(300ms);
}

bool is_puzzle_open(const Player& player) {
    return player.find(close_button) && !player.find("good_job.png");
}

std::vector<int> numbers_shown(const Player& player, std::string_view prefix,
                               std::string_view suffix) {
    std::vector<int> numbers;
    for (const Sighting& seen : player.engine.stage.look()) {
        const std::string name = std::filesystem::path(seen.name).filename();
        if (name.starts_with(prefix) && name.ends_with(suffix)) {
            // The number is read from right after the prefix up to the first character that is no
            // digit: "color_drop_big_3.png" gives 3, and with an empty prefix "2_no_shadow.png"
            // gives 2.
            numbers.push_back(std::stoi(name.substr(prefix.size())));
        }
    }
    return numbers;
}

void catch_one(Player& player, std::string_view sheet) {
    // The net waits out of everything's way, and swoops when only its prey is there.
    constexpr Vec2 mouth{-10, -30};
    const std::string_view other = sheet == bee_sheet ? spider_sheet : bee_sheet;
    const Vec2 rest = player.middle_of("net_front.png");
    // How far the panel stands from the middle of the content; the fixed place for the catch
    // further down has to move along with it.
    const Vec2 shift = player.middle_of("pop_up_catch_the_bee.png") - content_center;
    player.down(rest);
    player.move({160, -200});
    // The two kinds must be more than 70 apart, or the swoop could catch the wrong one too.
    EXPECT_TRUE(player.wait_until(
        [&] { return distance(free_creature(player, sheet), free_creature(player, other)) > 70; }));
    // The net's opening lies up and to the left of the finger, so for prey at (200, 300) the
    // finger goes to (210, 330).
    player.move(free_creature(player, sheet) - mouth);
    // No creature comes as far left as this.
    player.move(Vec2{45, 400} + shift);
    player.up();
}

void solve_bees(Player& player) {
    await_puzzle(player);
    // The close button loses its full alpha when the puzzle is over, which ends the catching
    // before the limit of 30.
    for (int catches = 0; catches < 30 && player.find("button_x_exit.png")->alpha == 1; ++catches) {
        catch_one(player, bee_sheet);
        player.wait(150ms);
    }
    await_closing(player, "pop_up_catch_the_bee.png");
}

void drop_color(Player& player, int color) {
    // Looked up at each call, because every drag moves the bottle.
    const auto bottle = [&] {
        return player.find(numbered("bottle_color", color) + ".png").value();
    };
    const Vec2 middle{center_x, bottle().position.y};
    for (int drags = 0; drags < 6 && bottle().position.x != center_x; ++drags) {
        player.down(middle);
        // A bottle on the right is pulled left and one on the left is pulled right, 55 at a time,
        // until it stands exactly in the middle, where the tap works on it.
        player.slide(middle + Vec2{bottle().position.x > center_x ? -55.0f : 55.0f, 0}, 100ms);
        player.up();
        player.frame();
    }
    player.tap(middle);
    player.wait(350ms);
}

void solve_colors(Player& player) {
    await_puzzle(player);
    for (const int color : numbers_shown(player, "color_drop_big_", ".png"))
        drop_color(player, color);
    await_closing(player, "pop_up_lotion_color.png");
}

void pour_tube(Player& player, int ingredient) {
    player.tap_on(numbered("eprovet", ingredient) + "_01.png");
    player.wait(1500ms);
}

void solve_spray(Player& player) {
    await_puzzle(player);
    for (const int tube : numbers_shown(player, "", "_no_shadow.png")) pour_tube(player, tube);
    await_closing(player, "pop_up_spray_lab_shapes.png");
}

std::vector<Vec2> maze_route(const Player& player) {
    std::vector<Vec2> route;
    for (const Sighting& seen : player.engine.stage.look()) {
        // Nothing sorts the tiles: the route is the order in which they are drawn.
        if (seen.name.find("/colon_0") != std::string::npos) route.push_back(seen.position);
    }
    return route;
}

void solve_maze(Player& player) {
    await_puzzle(player);
    player.wait(1s);
    const auto pill = [&] { return player.find("glowe.png").value().position; };
    Vec2 finger = pill();
    player.down(finger);
    for (const Vec2 goal : maze_route(player)) {
        // The pill lags on its way down, so the finger goes on until it is there.
        for (int moves = 0; moves < 40 && distance(pill(), goal) > 1; ++moves) {
            if (player.is_playing("success")) break;
            // The finger moves by what the pill still lacks, at most 24 at once: a pill 100 away
            // gets a step of 24, one 10 away the full 10. Adding to the finger's own place, not
            // jumping to the goal, makes up for the lag.
            finger += (goal - pill()) * std::min(1.0f, 24 / distance(pill(), goal));
            player.move(finger);
        }
    }
    player.up();
    await_closing(player, "pop_up_labyrinth.png");
}

}  // namespace dovrana
