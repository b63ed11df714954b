/*
 * Sets out the four tools and passes the colour from the puzzle to the lotion.
 */
#include "rooms/peanut/peanut_room.hpp"

#include "rooms/peanut/eye_drops.hpp"
#include "rooms/peanut/peanut_tools.hpp"
#include "rooms/peanut/popup_colors.hpp"

namespace dovrana {

PeanutRoom::PeanutRoom(Group& parent, Clinic& clinic) : Room(parent, clinic, room_spec) {
    add_tool<AsthmaPump>(*this);
    add_tool<EyeDrops>(*this);
    add_tool<FaceFlannel>(*this);
    lotion_ = add_tool<Lotion>(*this);
}

void PeanutRoom::open_colors() {
    open_puzzle<ColorsPopup>("popup", [this](Color mixed) {
        // A second solution must neither score again nor change the colour.
        if (std::exchange(popup_completed, true)) return;
        popup_mixed_color = mixed;
        progress_bar().addPoints();
        lotion_->setColor(mixed);
    });
}

Script PeanutRoom::opening_script() {
    return {{random_sad(random())}, {"idle_sad_2"}, resting()};
}

void PeanutRoom::on_complete() {
    // The rub that finds the line full ends the room without its tool's callback, so what that
    // would have set is set here.
    stains_cured = rash_cured = true;
    patient().removeSkin("red_rash");
}

}  // namespace dovrana
