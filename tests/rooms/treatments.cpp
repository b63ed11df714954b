/*
 * Finds the room and its tools in the scene and moves them as a finger would. take() comes first
 * and leaves the finger down, carry() needs the tool it took, and await_return() ends the hold.
 * Failures are thrown, which stops a treatment at the point where it went wrong.
 */
#include "rooms/treatments.hpp"

namespace dovrana {
namespace {

Room* find_room(Group& group) {
    if (auto* room = dynamic_cast<Room*>(&group)) return room;
    for (Node* child : group.children()) {
        auto* inner = dynamic_cast<Group*>(child);
        // Searches depth first and skips children that are not groups; null means that no room
        // lies below.
        if (Room* room = inner ? find_room(*inner) : nullptr) return room;
    }
    return nullptr;
}

void await(Player& player, const std::function<bool()>& condition, const std::string& what) {
    if (!player.wait_until(condition, 10s)) throw std::runtime_error("waited in vain for " + what);
}

}  // namespace

std::span<const Treatment> treatments() {
    static const std::vector<Treatment> table{};
    return table;
}

Room& room_of(Player& player) {
    if (Room* room = find_room(player.engine.stage.root)) return *room;
    throw std::runtime_error("no room is shown");
}

Tool& tool_of(Player& player, std::string_view key) {
    if (auto* tool = dynamic_cast<Tool*>(room_of(player).items[key])) return *tool;
    throw std::runtime_error("the room has no tool " + std::string(key));
}

void take(Player& player, std::string_view key) {
    Tool& tool = tool_of(player, key);
    await(
        player, [&] { return tool.listening; }, std::string(key) + " to listen");
    // Pressed only once the tool listens, since a tool in the middle of its prompt cannot be
    // taken.
    player.down(tool.position());
    if (room_of(player).toolActive.get() != &tool) {
        throw std::runtime_error(std::string(key) + " cannot be taken");
    }
    player.wait(tool.spec.lift_time + 20ms);
}

void carry(Player& player, Vec2 from_feet, Duration time) {
    const Room& room = room_of(player);
    // The offset makes the tool, not the finger, reach the place.
    player.slide(room.feet() + from_feet + room.toolActive->finger_offset(), time);
}

void await_return(Player& player) {
    const Room& room = room_of(player);
    await(
        player, [&] { return !room.toolActive; }, "the tool to return");
    player.up();
}

}  // namespace dovrana
