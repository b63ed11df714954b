/*
 * Runs the breathing mask from the shelf to the face and back. Picking the machine up slides its
 * picture aside and unfolds the mask and tube in its place. Once the mask reaches the face, the
 * patient's looping animation takes over, and each end of it comes back as a counted breath until
 * the machine returns by itself.
 */
#include "rooms/bee/tools.hpp"

namespace dovrana {
namespace {

constexpr Duration folding_time = 30ms;

constexpr ToolSpec breathing_machine{.key = "breathing_machine",
                                     .shelf = {34, center_y + 123},
                                     .rest_scale = 1,
                                     .glide_time = folding_time,
                                     .draws_eyes = true,
                                     .grab_line = "breathing_machine grab began",
                                     .prompt_scales = {1.2f, 0.9f, 1.1f, 0.95f, 1}};

constexpr Vec2 mask_point{90, 0};
constexpr Zone face{.x = {-5, 5}, .y = {-255, -245}};
constexpr float stowed_x = -100;
constexpr float reach = 200;  // of the tube

/// What slides out of the machine, bottom to top.
struct Piece {
    std::string_view image;
    Size size;
    float anchor_x;
    Vec2 stowed, unfolded;
};

// The tubes are anchored at their right ends, so they stretch out to the left. Unfolded, the first
// reaches from 100 to 100 - 314 = -214 and the second ends at -200, which lets them overlap by 14
// and shows no gap.
constexpr Piece pieces[] = {{"mask.png", {35, 40}, 0.5f, {stowed_x, 0}, {90, -8}},
                            {"tube_01.png", {314, 105}, 1, {stowed_x, 0}, {100, 0}},
                            {"tube_02.png", {158, 71}, 1, {-390, 77}, {-200, 68}}};

}  // namespace

BreathingMachine::BreathingMachine(Group& parent, BeeRoom& room)
    : Tool(parent, room, breathing_machine),
      room_(room),
      machine_(add_picture("breathing_machine.png", {68, 65})) {}

void BreathingMachine::work() {
    if (!room_.in_zone(position() + mask_point, face)) {
        // The exchange lets the ending animation play just once, when a mask that was on has left
        // the face; away from the face, only the resting cue is queued.
        if (std::exchange(maskOn_, false)) room_.act({{"respirator_end"}});
        room_.queue({resting()});
    } else if (!maskOn_ && !room_.breathing_mask_cured) {
        room_.act({looping("respirator")});
        room_.patient().set_follow_eyes(false);
        maskOn_ = true;
        take_over();
    }
}

// Breaths one and two give half a point each, and the first already marks the treatment as cured.
// The third gives no points, but small stars and the way back to the shelf.
void BreathingMachine::count_breath() {
    constexpr int scoring_breaths = 2;
    if (++breaths_ <= scoring_breaths) {
        room_.progress_bar().addHalfPoints();
        room_.breathing_mask_cured = true;
    } else {
        room_.small_stars();
        returnToShelf();
    }
}

void BreathingMachine::on_pick_up(const Touch&) {
    sounds().play_sound("bee_respirator_touch");
    sounds().play_loop(action(), "bee_respirator_loop");
    action().tween(machine_, {.x = stowed_x}, folding_time, easing::out_sine).then([this] {
        unfold();
    });
    room_.queue({resting()});
}

void BreathingMachine::on_drag(Vec2 place) {
    // Beyond the tube's reach the machine keeps its last x and still follows the finger up and
    // down: at x = 199, a drag to (230, 80) puts it at (199, 80).
    move_to({place.x < reach ? place.x : x, place.y});
}

void BreathingMachine::on_return() {
    room_.act({resting()});
    move_to(spec.shelf);
    machine_.visible = true;
    tween(machine_, {.x = 0}, folding_time);
}

/// The pieces belong to the action, and so go when the machine returns.
void BreathingMachine::unfold() {
    machine_.visible = false;
    for (const Piece& piece : pieces) {
        Image& image = action().new_image(room_.picture(piece.image), piece.size, piece.stowed);
        image.anchor.x = piece.anchor_x;
        tween(image, {.x = piece.unfolded.x, .y = piece.unfolded.y}, folding_time);
    }
}

}  // namespace dovrana
