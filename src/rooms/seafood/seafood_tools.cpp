/*
 * Sets up four tools from constant specs and fills in the few hooks in which they differ from
 * their base classes. Progress lies in the cure flags of the room, which the pump, the tea and the
 * pill box also read to tell whether they are still needed. The tea times its own drinking, while
 * the pill box only opens the maze and leaves its flag to the room.
 */
#include "rooms/seafood/seafood_tools.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec nose_pump{.key = "nose_pump",
                             .shelf = {30, center_y - 48},
                             .lift = 35,
                             .draws_eyes = true,
                             .raises_ui = true,
                             .queues_rest = true,
                             .grab_line = "pump grab began"};
// Tip plus stand gives {2, -250}, which lies inside the zone.
constexpr PumpSpec strokes{.tip = {0, -35},
                           .zone = {.x = {-10, 10}, .y = {-260, -240}},
                           .stand = {2, -215},
                           .plunger_rest_y = -5,
                           .press_time = 100ms,
                           .rise_time = 600ms,
                           .mist = {.position = {-1, -25}, .loop = true}};

constexpr ToolSpec tea{.key = "tea",
                       .shelf = {38, center_y + 29},
                       .lift = 35,
                       .raises_ui = true,
                       .grab_line = "tea grab began"};
// Measured from the tool's own position; the sum is the point tested against the mouth.
constexpr Vec2 cup_rim{15, -25};
constexpr Zone mouth{.x = {-5, 5}, .y = {-250, -240}};

constexpr ToolSpec balm{.key = "balm",
                        .shelf = {33, center_y + 123},
                        .lift = 50,
                        .lift_time = 50ms,
                        .draws_eyes = true,
                        .raises_ui = true,
                        .queues_rest = true,
                        .grab_line = "balm grab began"};
// The rash is faded through a pointer to a Patient method, so the spreading code need not know
// which rash it works on.
constexpr OintmentSpec balm_ointment{.nozzle = {33, 0},
                                     .zones = arms_and_legs,
                                     .path = {{{-65, -160}, {-40, -45}, {-15, -45}, {0, -160}}},
                                     .skin = "balm_",
                                     .dabs = {.emitter = "BalmEmitter",
                                              .layer = "bl",
                                              .picture = "balm_pice.png",
                                              .size = {30, 30},
                                              .scaleStart = 0.1f,
                                              .scaleMax = 0.5f,
                                              .alphaStart = 1},
                                     .spreading = {.height = 380,
                                                   .fade_rash = &Patient::set_seasick_rash_alpha,
                                                   .each_stroke_starts_anew = true}};

constexpr ToolSpec pills{.key = "pills",
                         .shelf = {center_x + 120, center_y + 62},
                         .lift = 20,
                         .raises_ui = true,
                         .queues_rest = true,
                         .grab_line = "pills grab began"};

}  // namespace

NosePump::NosePump(Group& parent, SeafoodRoom& room)
    : Pump(parent, room, nose_pump, strokes), room_(room) {
    add_picture("nose_pump_down.png", {31, 65});
    plunger_ = add_picture("nose_pump_up.png", {31, 65}, {0, strokes.plunger_rest_y});
}

void NosePump::on_cured() {
    room_.nose_cured = true;
    room_.fade_sick_face();
}

Tea::Tea(Group& parent, SeafoodRoom& room) : Tool(parent, room, tea), room_(room) {
    add_picture("tea.png", {48, 62});
}

void Tea::on_pick_up(const Touch&) {
    // The mouth opens for tea only while it is still to be drunk; afterwards picking it up just
    // shows the patient at rest.
    room_.act({room_.tea_cured ? resting() : looping("eating_a")});
}

void Tea::work() {
    // This runs every frame, so ac_ keeps a sip from starting again while one is under way. With
    // the rim added, the tool must be between -20 and -10 across and between -225 and -215 up,
    // measured from the feet.
    if (ac_ || room_.tea_cured || !room_.in_zone(position() + cup_rim, mouth)) return;
    ac_ = true;
    // The drinking place passes the same test: {-17, -221} plus the rim is {-2, -246}, inside the
    // mouth.
    take_over({-17, -221});
    room_.act({looping("eating_1")});
    // The timer belongs to action(), so a return before the two seconds are over ends it and the
    // tea stays uncured.
    action().after("stay", 2000ms, [this] {
        room_.tea_cured = true;
        room_.fade_sick_face();
        room_.small_stars();
        returnToShelf();
        room_.progress_bar().addPoints();
    });
}

// Comes with every return, finished or broken off, so the next pick-up can start a new sip.
void Tea::on_return() {
    ac_ = false;
    room_.act({resting()});
}

Balm::Balm(Group& parent, SeafoodRoom& room)
    : Ointment(parent, room, balm, balm_ointment),
      room_(room),
      tube_(add_picture("balm_shevel.png", {75, 20})) {}

void Balm::on_body() {
    if (is_needed()) dabs_.drip();
}

void Balm::squeeze() {
    // The dabs are drawn in "bl"; raising "tools" after it keeps the tube above them.
    room_.raise("bl");
    room_.raise("tools");
    dabs_.emitter().start();
    // Owned by action(), so the loop falls silent when the tube goes home.
    sounds().play_loop(action(), "lotion_squeeze");
    // The tube jumps to a narrow, tall shape and springs back to 1 within a second; only the
    // picture is deformed, not the tool.
    tube_.scale_x = 0.8f;
    tube_.scale_y = 1.5f;
    tween("beginSqueeze", tube_, {.scale = 1}, 1000ms, easing::out_elastic);
}

void Balm::on_rubbed_in() {
    room_.balm_cured = true;
    room_.act({resting()});
}

PillBox::PillBox(Group& parent, SeafoodRoom& room) : Tool(parent, room, pills), room_(room) {
    add_picture("meds_shevel.png", {39, 39});
}

void PillBox::on_let_go() {
    // The return to the shelf follows in any case, so the maze opens while the box settles.
    if (!room_.pills_cured) room_.open_maze();
}

}  // namespace dovrana
