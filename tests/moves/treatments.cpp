/*
 * Holds the table of what to do with each tool in each room, and the moves that it is built from.
 * Most steps go through apply, which takes a tool, carries it to its place and waits for its
 * return; others open a puzzle with solve or end with rub. How far a step has come is read from
 * the room's toolActive and spreadingRect, so a step that was cut short can be taken up again.
 * Places count from the patient's feet, with negative y above them.
 */
#include "moves/treatments.hpp"

#include "moves/solvers.hpp"
#include "moves/thorns.hpp"
#include "moves/visits.hpp"
#include "rooms/ointment.hpp"
#include "rooms/peanut/peanut_room.hpp"

namespace dovrana {
namespace {

void pull_thorns(Player& player) {
    // The thorns lie still in their boxes only while the tweezers are in hand.
    for (std::size_t thorn = 0; thorn < 3 && is_left_to_do(player, "tweezers"); ++thorn) {
        take(player, "tweezers");
        // Wounds below half alpha are not listed, so once a pulled thorn's wound has faded, the
        // front entry is the next thorn.
        reach_thorn(player, thorn_places_shown(player).front());
        player.up();
        player.wait(1100ms);  // its wound fades
    }
}

/// From one eye the bottle hops to the other by itself.
void drip_eyes(Player& player) {
    // If an earlier, interrupted try has cured the left eye, the bottle goes straight to the other
    // one.
    const bool left_is_done = dynamic_cast<PeanutRoom&>(room_of(player)).left_eye_cured;
    apply(player, "drops", {left_is_done ? -6.0f : -33.0f, -316});
}

void rub_with(Player& player, std::string_view key) {
    take(player, key);
    rub(player, [&] { return !room_of(player).toolActive; });
    player.up();
}

void dab_and_rub(Player& player, std::string_view key, Vec2 from_feet) {
    // A spreadingRect means that the ointment is already on the skin, so only the rubbing is left.
    if (!room_of(player).spreadingRect) apply(player, key, from_feet);
    // The finger goes down halfway between the two ends of the strokes that rub makes, at -135 and
    // -165.
    player.down(room_of(player).feet() + Vec2{0, -150});
    rub(player, [&] { return !room_of(player).spreadingRect; });
    player.up();
}

void mix_and_rub_lotion(Player& player) {
    solve(player, "lotion", solve_colors);
    rub_with(player, "lotion");
}

void mix_and_spray(Player& player) {
    solve(player, "spray", solve_spray);
    apply(player, "spray", {60, -130});
}

}  // namespace

std::span<const Treatment> treatments() {
    // Built at the first call and kept until the program ends, so the spans and references given
    // out stay valid.
    static const std::vector<Treatment> table{
        {"Bee",
         "doctors_office_bee",
         {{{"tweezers", pull_thorns},
           {"syringe",
            [](Player& player) {
                apply(player, "syringe", {-57, -190});
            }},
           {"breathing_machine",
            [](Player& player) {
                apply(player, "breathing_machine", {-90, -250});
            }},
           {"net", [](Player& player) { solve(player, "net", solve_bees); }}}}},
        {"Peanut",
         "doctors_office_peanuts",
         {{{"asthma_pump",
            [](Player& player) {
                apply(player, "asthma_pump", {-5, -265});
            }},
           {"drops", drip_eyes},
           {"flanel", [](Player& player) { rub_with(player, "flanel"); }},
           {"lotion", mix_and_rub_lotion}}}},
        {"Pollen",
         "doctors_office_pollen",
         {{{"cream",
            [](Player& player) {
                dab_and_rub(player, "cream", {-45, -180});
            }},
           {"syrup",
            [](Player& player) {
                apply(player, "syrup", {0, -300});
            }},
           {"flanel",
            [](Player& player) {
                apply(player, "flanel", {0, -250});
            }},
           {"spray", mix_and_spray}}}},
        {"Seafood",
         "doctors_office_seafood",
         {{{"nose_pump",
            [](Player& player) {
                apply(player, "nose_pump", {0, -215});
            }},
           {"tea",
            [](Player& player) {
                apply(player, "tea", {-15, -220});
            }},
           {"balm",
            [](Player& player) {
                dab_and_rub(player, "balm", {-60, -150});
            }},
           {"pills", [](Player& player) { solve(player, "pills", solve_maze); }}}}},
    };
    return table;
}

HarnessOptions visit(std::string_view scene, int visible_width) {
    HarnessOptions options{.scene = std::string(scene)};
    // Two pixels to a unit: a visible width of 360 gives a screen of 720 by 960. At 320 the
    // harness keeps its own default.
    if (visible_width != 320) options.host.screen = {2 * visible_width, 960};
    return options;
}

const Treatment& treatment_of(std::string_view scene) {
    for (const Treatment& treatment : treatments()) {
        if (treatment.scene == scene) return treatment;
    }
    throw std::runtime_error("no treatment in " + std::string(scene));
}

void play_step(Player& player, std::string_view tool) {
    const auto& steps = treatment_of(player.scene()).steps;
    // The key has to be one of the four in this room's row.
    std::find_if(steps.begin(), steps.end(), [&](const TreatmentStep& step) {
        return step.tool == tool;
    })->play(player);
}

bool is_left_to_do(Player& player, std::string_view key) {
    const Room& room = room_of(player);
    const Tool& tool = tool_of(player, key);
    // An ointment can be spread but not yet rubbed in when its tool is no longer needed; the step
    // still counts as unfinished then.
    const bool is_to_be_rubbed_in = dynamic_cast<const Ointment*>(&tool) && room.spreadingRect;
    return room.is_open() && (tool.is_needed() || is_to_be_rubbed_in);
}

// Counts frames down in the player's after_frame hook and throws a local type from it to leave the
// step at whatever depth it is. With 10 frames, a step that takes 4 leaves 6 and gives true; one
// that reaches its tenth frame is cut and gives false. The rest of a cut step does not run, so the
// finger may still be down.
bool play_part(Player& player, const TreatmentStep& step, int frames) {
    struct Interruption {};
    player.after_frame = [&frames] {
        if (--frames == 0) throw Interruption{};
    };
    try {
        step.play(player);
    } catch (const Interruption&) {
        frames = 0;  // cut short, as asked
    }
    // The hook refers to the local count, so it must be gone before this function returns.
    player.after_frame = {};
    return frames > 0;
}

double steps_done(Player& player) {
    const ProgressLine& line = room_of(player).progress_bar();
    return line.progressLength / line.step;
}

Room& room_of(Player& player) {
    const auto rooms = find_nodes<Room>(player.engine.stage.root);
    if (rooms.empty()) throw std::runtime_error("no room is shown");
    return *rooms.back();
}

Tool& tool_of(Player& player, std::string_view key) {
    // The cast gives null both for an empty entry and for an item that is not a Tool, so both end
    // in the throw.
    if (auto* tool = dynamic_cast<Tool*>(room_of(player).items[key])) return *tool;
    throw std::runtime_error("the room has no tool " + std::string(key));
}

void take(Player& player, std::string_view key) {
    Tool& tool = tool_of(player, key);
    // A touch counts only if the room then holds this very tool. Otherwise the finger is lifted,
    // so that the next try is a new touch, and the third failure throws.
    for (int tries = 1;; ++tries) {
        await(
            player, [&] { return tool.listening; }, std::string(key) + " to listen");
        player.down(tool.position());
        if (room_of(player).toolActive.get() == &tool) break;
        if (tries == 3) throw std::runtime_error(std::string(key) + " cannot be taken");
        player.up();  // the bee may be in the way
        player.wait(500ms);
    }
    player.wait(tool.spec.lift_time + 20ms);
}

void carry(Player& player, Vec2 from_feet, Duration time) {
    const Room& room = room_of(player);
    // The place is meant for the tool, not the finger, so the offset between them is added. A tool
    // must be in hand, as toolActive is dereferenced here.
    player.slide(room.feet() + from_feet + room.toolActive->finger_offset(), time);
}

void apply(Player& player, std::string_view key, Vec2 from_feet) {
    take(player, key);
    carry(player, from_feet);
    await_return(player);
}

void rub(Player& player, const std::function<bool()>& done) {
    const Room& room = room_of(player);
    // With no tool in hand the bare finger rubs and needs no offset. It is read once, before the
    // strokes, as the tool may leave the hand during them.
    const Vec2 offset = room.toolActive ? room.toolActive->finger_offset() : Vec2{};
    // The condition is checked before each move, so nothing moves if it already holds. Even moves
    // go to -165 and odd ones to -135, which makes strokes of 30.
    for (int move = 0; !done(); ++move) {
        if (move == 500) throw std::runtime_error("rubbed in vain");
        player.move(room.feet() + offset + Vec2{10, move % 2 == 0 ? -165.0f : -135.0f});
    }
}

void await_return(Player& player) {
    const Room& room = room_of(player);
    await(
        player, [&] { return !room.toolActive; }, "the tool to return");
    player.up();
}

void solve(Player& player, std::string_view key, void (*solver)(Player&)) {
    take(player, key);
    // The solver makes touches of its own, so the finger that took the tool has to be lifted
    // first.
    player.up();
    if (!room_of(player).has_puzzle()) return;  // it has been solved before
    solver(player);
    await(
        player, [&] { return !room_of(player).has_puzzle(); }, "the puzzle to close");
}

}  // namespace dovrana
