/*
 * Sets up the room of the bee sting: its tools, the bee in a layer of its own, and the net that
 * opens the catching puzzle. Breaths through the mask are counted by listening to the patient,
 * whose ended "respirator" animation is passed on to the machine. The scripts choose what the
 * patient plays at the opening and at a prompt.
 */
#include "rooms/bee/bee_room.hpp"

#include "rooms/bee/popup_bee.hpp"
#include "rooms/bee/tools.hpp"

namespace dovrana {
namespace {

/// Opens the puzzle when it is let go. It lifts, but does not follow the finger.
class Net : public Tool {
public:
    Net(Group& parent, BeeRoom& room)
        : Tool(parent, room,
               {.key = "net",
                .shelf = {center_x + 120, center_y + 90},
                .lift = 20,
                .queues_rest = true,
                .listens_in_prompt = true}),
          room_(room) {
        add_picture("net.png", {118, 45});
    }

    bool is_needed() const override { return !room_.popup_completed; }

private:
    bool follows_finger() const override { return false; }

    // The flag is asked first, so that a net let go after the win opens no second puzzle. The
    // room's bee flies on for two seconds while the puzzle opens over it, and then halts.
    void on_let_go() override {
        if (room_.popup_completed) return;
        after("fly_a_bit", 2000ms, [this] { room_.bee().stop_fly(); });
        room_.open_puzzle<BeePopup>("popup", room_);
    }

    BeeRoom& room_;
};

}  // namespace

BeeRoom::BeeRoom(Group& parent, Clinic& clinic) : Room(parent, clinic, room_spec) {
    add_tool<Tweezers>(*this);
    add_tool<Syringe>(*this);
    BreathingMachine& machine = add_tool<BreathingMachine>(*this);
    add_tool<Net>(*this);
    bee_ = layer("bee").add<RoomBee>(context());
    raise("bee");

    patient().callback_anim = [this, &machine](const std::string& animation) {
        log("animation ended " + animation);
        if (animation == "respirator") machine.count_breath();
    };
}

Script BeeRoom::opening_script() {
    return {{random_sad(random())}, laboured_breathing(), resting()};
}

Script BeeRoom::prompt_script() {
    return {{random_sad(random())}, breathing_mask_cured ? resting() : laboured_breathing()};
}

// The bee takes grabs through a listener of its own, so it is switched off along with the room.
void BeeRoom::disable_touch() {
    Room::disable_touch();
    bee_->disableTouch();
}

Cue BeeRoom::laboured_breathing() {
    return looping(random_variant(random(), "deep_breathing_", 2));
}

}  // namespace dovrana
