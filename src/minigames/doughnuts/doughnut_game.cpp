/*
 * Keeps a stack of eight doughnuts in the colours of the three buttons. A press is compared with
 * the bottom one: a match scores, sends it flying, moves the rest down a slot and drops a new one
 * on top, while a mismatch costs a step. The deque runs from the top down, so its back is always
 * the doughnut to match.
 */
#include "minigames/doughnuts/doughnut_game.hpp"

#include <algorithm>

namespace dovrana {
namespace {

constexpr int slot_count = 8;  // slot 1 is the top
constexpr float slot_height = 35;
constexpr float flight = 300;

// Slot 1 lies at y 105 and slot 8 at 350.
constexpr Vec2 place_of(int slot) {
    return {center_x, 70 + slot_height * static_cast<float>(slot)};
}

}  // namespace

DoughnutGame::DoughnutGame(Group& parent, Context& context) : Minigame(parent, context, game_spec) {
    layer("back").new_image(picture("bg_donuts.png"), background_size, content_center);
    colors_ = generate_rnd_colors();
    for (const int colorID : colors_) log(std::to_string(colorID));
    // Built from the bottom up, since add_on_top puts each one at the front of the deque. The
    // times run from -800 ms for slot 8 to 600 ms for slot 1, so only the top three are seen to
    // fall, in 200, 400 and 600 ms.
    for (int slot = slot_count; slot >= 1; --slot)
        add_on_top(slot).fall(-100, 800ms - 200ms * slot);

    panel_ =
        layer("front").add<ColorPanel>(*this, colors_, [this](int colorID) { press(colorID); });
    add_controls(layer("front"));
}

GameColors DoughnutGame::generate_rnd_colors() {
    GameColors drawn{};
    for (auto next = drawn.begin(); next != drawn.end();) {
        *next = random().between(1, flavour_count);
        // Only the ids before this one are searched. A duplicate leaves next where it is and is
        // drawn again, so the loop needs at least as many flavours as buttons.
        if (std::find(drawn.begin(), next, *next) == next) ++next;
    }
    return drawn;
}

Doughnut& DoughnutGame::add_on_top(int slot) {
    Doughnut& doughnut =
        layer("middle").add<Doughnut>(*this, random().pick(colors_), place_of(slot));
    stack_.push_front(&doughnut);
    return doughnut;
}

void DoughnutGame::press(int colorID) {
    // A wrong colour is refused at any time. A right one is ignored while the last refill is still
    // falling, which keeps the stack from moving on in the middle of a drop.
    if (colorID != stack_.back()->colorID) {
        refuse();
    } else if (!top_doughnut_.running()) {
        knock_out();
    }
}

void DoughnutGame::knock_out() {
    addPoints();

    // Read before the doughnut is destroyed, for the copy that flies off in its place.
    const int colorID = stack_.back()->colorID;
    stack_.back()->destroy();
    stack_.pop_back();
    auto& doughnut_last = layer("middle").add<Doughnut>(*this, colorID, place_of(slot_count));
    // Index 1 is the left button. The middle and the right one both send the doughnut to the
    // right.
    const bool by_left_button = colorID == colors_[1];
    doughnut_last.fly_off(by_left_button ? -flight : flight);

    // The seven that remain move from slots 1 to 7 into 2 to 8, which frees slot 1 for the refill.
    for (Doughnut* doughnut : stack_) doughnut->y += slot_height;
    top_doughnut_ = add_on_top(1).fall(0, 50ms, easing::out_bounce);
}

void DoughnutGame::refuse() {
    sounds().play_sound("peanut_wrong_donut");
    stack_.back()->wiggle();
    removePoints();
}

}  // namespace dovrana
