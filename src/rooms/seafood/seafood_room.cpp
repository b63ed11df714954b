/*
 * Gives the room its four tools and the steps their cures share: nose, tea and pills each fade the
 * sick face once, the pills through the callback of the maze popup.
 */
#include "rooms/seafood/seafood_room.hpp"

#include "rooms/seafood/popup_labyrinth.hpp"
#include "rooms/seafood/seafood_tools.hpp"

namespace dovrana {

SeafoodRoom::SeafoodRoom(Group& parent, Clinic& clinic) : Room(parent, clinic, room_spec) {
    add_tool<NosePump>(*this);
    add_tool<Tea>(*this);
    add_tool<Balm>(*this);
    add_tool<PillBox>(*this);
}

void SeafoodRoom::fade_sick_face() {
    // Runs 1, 0.8, 0.6, 0: since 0.6 is under the limit, the third call drops straight to 0.
    sick_head_alpha = sick_head_alpha > 0.7f ? sick_head_alpha - 0.2f : 0;
    patient().setSickAlpha(sick_head_alpha);
}

void SeafoodRoom::open_maze() {
    open_puzzle<MazePopup>("popup", [this] {
        // Points and fading come once, however often the callback runs.
        if (std::exchange(pills_cured, true)) return;
        progress_bar().addPoints();
        fade_sick_face();
    });
}

void SeafoodRoom::celebrate() {
    Room::celebrate();
    queue({looping("idle_happy_2")});
    after("happy", 2000ms, [this] { act({looping("idle_happy_2")}); });
}

void SeafoodRoom::disable_touch() {
    if (spreadingRect) balm_cured = true;
    Room::disable_touch();
}

}  // namespace dovrana
