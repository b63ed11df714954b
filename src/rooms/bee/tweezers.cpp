/*
 * Pulls the thorns out one at a time. While the tool is held over a thorn, work() remembers it as
 * reached; the next drag grips it, and drawing the tool far enough away or letting go pulls it
 * out. The remembered id ties these steps together, and it is emptied when the thorn drops, so
 * that the next can be reached. The room's flag is set once as many thorns are out as the patient
 * has.
 */
#include "clinic/patient_thorns.hpp"
#include "rooms/bee/tools.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec tweezers{.key = "tweezers",
                            .shelf = {35, center_y - 30},
                            .rest_scale = 1,
                            .lift = 35,
                            .held_rotation = -130,
                            .draws_eyes = true,
                            .grab_line = "tweezers grab began",
                            .prompt_scales = {1.2f, 0.9f, 1.1f, 0.95f, 1},
                            .listens_in_prompt = true};

constexpr Vec2 jaws{20, -16};
constexpr Size thorn_size{15, 18};
constexpr Size arm_size{50, 65};
// Counted from grab_place_, and it must be exceeded: a tool drawn straight down from y = 200 still
// holds the thorn at 280 and loses it at 281.
constexpr float pulling_distance = 80;

struct ThornBox {
    std::string_view id;
    Zone zone;
};

// The boxes are only about five wide and high, so that neighbouring thorns stay apart. Each id
// must also be found in thorn_places.
constexpr ThornBox thorn_boxes[] = {
    {"l1", {{-34, -29}, {-165, -160}}}, {"l2", {{-32, -27}, {-143, -138}}},
    {"l3", {{-19, -14}, {-85, -80}}},   {"l4", {{-14, -9}, {-72, -67}}},
    {"l5", {{-20, -15}, {-58, -53}}},   {"l6", {{-13, -8}, {-48, -43}}},
    {"r1", {{24, 29}, {-169, -164}}},   {"r2", {{23, 27}, {-146, -141}}},
    {"r3", {{6, 11}, {-89, -84}}},      {"r4", {{10, 15}, {-70, -65}}},
    {"r5", {{3, 8}, {-59, -54}}},       {"r6", {{11, 16}, {-48, -43}}},
};

// The id has to be one of thorn_places, because the entry found is read without a further check.
bool has_thorn(const Patient& patient, std::string_view id) {
    const auto place = std::find_if(thorn_places.begin(), thorn_places.end(),
                                    [&](const ThornPlace& each) { return each.id == id; });
    return patient.thorns.contains(place->skin);
}

}  // namespace

Tweezers::Tweezers(Group& parent, BeeRoom& room)
    : Tool(parent, room, tweezers),
      room_(room),
      shelf_look_(add_picture("tweezers_shelves.png", {56, 20})),
      arms_(new_group()),
      held_thorn_(arms_.new_image(room.picture("thorn.png"), thorn_size, {-2, 30})),
      moving_arm_(arms_.new_image(room.picture("tweezers_a.png"), arm_size, {10, 5})) {
    // Sent to the back, this arm lies under the thorn and the moving arm above both, so the thorn
    // appears between the jaws.
    arms_.new_image(room.picture("tweezers_b.png"), arm_size).to_back();
    arms_.visible = false;
    set_gripping(false);
}

void Tweezers::work() {
    for (const auto& [id, zone] : thorn_boxes) {
        if (!room_.in_zone(position() + jaws, zone) || !has_thorn(room_.patient(), id)) continue;
        // Renewed for as long as the jaws are over a thorn's place, even when a thorn is already
        // held, so the pull is measured from the last such place. The reached thorn itself changes
        // only when none is held and this one is not yet out.
        grab_place_ = position();
        if (in_wound_.empty() && !cured_.contains(id)) in_wound_ = id;
        return;
    }
}

void Tweezers::on_pick_up(const Touch&) {
    room_.act({resting()});
    shelf_look_.visible = false;
    arms_.visible = true;
    rotation = spec.held_rotation;
}

void Tweezers::on_drag(Vec2 place) {
    move_to(place);
    if (in_wound_.empty()) return;
    if (distance(grab_place_, place) > pulling_distance) {
        drop_thorn();
        room_.act({resting()});
    } else if (!held_thorn_.visible) {
        grab_thorn();
    }
}

void Tweezers::on_let_go() {
    room_.act({resting()});
    if (!in_wound_.empty()) drop_thorn();
}

void Tweezers::on_return() {
    shelf_look_.visible = true;
    arms_.visible = false;
    set_gripping(false);
    rotation = 0;
}

void Tweezers::grab_thorn() {
    room_.act({looping("tweezers")});
    room_.patient().fade_thorn(in_wound_);
    sounds().play_sound("bee_thorn_grab");
    set_gripping(true);
}

void Tweezers::drop_thorn() {
    room_.patient().fade_thorn(in_wound_);
    room_.patient().fade_thorn_wound(in_wound_);
    // Emptying the id here keeps further drags or letting go from dropping the same thorn twice.
    // The fades come first because they still need it. The views may be kept in the set, as they
    // point to the literals of the constant table.
    cured_.insert(std::exchange(in_wound_, {}));
    // Compares counts only, so the patient's set of thorns has to keep its size while they are
    // being pulled.
    room_.thorns_cured = cured_.size() == room_.patient().thorns.size();
    room_.progress_bar().addPoints();

    sounds().play_sound("bee_thorn_fly");
    set_gripping(false);
    // The falling thorn belongs to the room's layer and not to the arms, so it stays in sight when
    // the tool returns and hides them. It is destroyed below the screen.
    Image& thorn = room_.layer("front").new_image(room_.picture("thorn.png"), thorn_size,
                                                  position() + Vec2{20, -20});
    thorn.rotation = spec.held_rotation;
    tween(thorn, {.y = visible_area().bottom + 20}, 200ms).then([&thorn] { thorn.destroy(); });
}

void Tweezers::set_gripping(bool gripping) {
    moving_arm_.rotation = gripping ? -25 : -15;
    held_thorn_.visible = gripping;
}

}  // namespace dovrana
