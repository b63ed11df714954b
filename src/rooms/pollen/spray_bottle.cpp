/*
 * Drives the spray bottle, which has two modes. Until room_.popup_completed is set, letting go of
 * it opens the spray puzzle; afterwards picking it up starts the coloured streams, and work()
 * washes the stain away while the nozzle is over the body. Progress goes to the bar under
 * pollen_slot, whose callback calls finish(). inside_ remembers the side being sprayed, so that
 * cues are given on a change and not in every frame.
 */
#include "rooms/pollen/spray_bottle.hpp"

#include "rooms/pollen/popup_colors2.hpp"
#include "rooms/pump.hpp"

namespace dovrana {
namespace {

constexpr ToolSpec spray{.key = "spray",
                         .shelf = {center_x + 140, center_y + 50},
                         .lift = 60,
                         .queues_rest = true,
                         .grab_line = "spray grab began"};
constexpr Vec2 spray_nozzle{-50, -12};
constexpr Zone body{.x = {-70, 70}, .y = {-230, -35}};
constexpr int pollen_slot = 2;

// Counts as a move in every frame, so that a spray that is held still works too.
constexpr Vec2 steady_flow{100, 24};

ParticleType stream_type(const Room& room, int ingredient) {
    ParticleType type = mist_type(room);
    type.velocityStart = 150;
    type.velocityVariation = 20;
    type.rotationChange = 140;
    type.alphaStart = 0.7f;
    type.alphaMax = 2;
    type.blendMode = Blend::normal;
    type.colorStart = ingredient_colors.at(static_cast<std::size_t>(ingredient - 1));
    return type;
}

}  // namespace

SprayBottle::SprayBottle(Group& parent, PollenRoom& room) : Tool(parent, room, spray), room_(room) {
    add_picture("spray_bottle.png", {82, 85});
    add_picture("spray_up.png", {15, 15}, {-20, -12}).scale_x = -1;
    // Set up here, before any points are smeared, since the cure is reported through this slot
    // alone.
    room.progress_bar().callback[pollen_slot] = [this] { finish(); };
}

void SprayBottle::on_pick_up(const Touch&) {
    if (!room_.popup_completed) {
        room_.patient().popup_active = true;
        return;
    }
    // The streams are built at the first spraying pick-up, when the recipe is known, and reused
    // after that.
    if (!streams_) make_streams();
    streams_->start();
    sounds().play_loop(action(), "spray_loop");
}

void SprayBottle::make_streams() {
    Particles& particles = engine().particles;
    streams_ = particles.create_emitter(spray_emitter,
                                        {.position = {-25, -14}, .rotation = 260, .loop = true});
    insert(*streams_);
    const auto add_stream = [&](std::string_view name, int ingredient) {
        particles.create_type(name, stream_type(room_, ingredient));
        streams_->attach(name, 20, 200ms);
    };
    constexpr std::array names{"spray_particles", "spray_particles1", "spray_particles2"};
    // Must hold one to three ingredients: back() needs one, and names has room for three. The
    // puzzle draws two or three.
    const std::vector<int>& recipe = room_.popup_colors;
    // The last colour sprays twice. It goes underneath, or it would hide the others.
    add_stream("spray_particles3", recipe.back());
    // Counts down, since what is attached later lies on top. The recipe 1, 4, 6 is attached as 6,
    // 6, 4, 1. The test comes before the decrement, so the unsigned index ends properly at 0.
    for (std::size_t i = recipe.size(); i-- > 0;) add_stream(names.at(i), recipe[i]);
}

void SprayBottle::work() {
    const Vec2 nozzle = position() + spray_nozzle;
    if (!room_.popup_completed || !room_.in_zone(nozzle, body)) return turn_patient_back();

    // A nozzle held still yields the length of steady_flow, about 102.8. That adds 0.0103 to the
    // sum per call, so the stain takes some 98 calls to fade.
    const float amount = length(nozzle - last_nozzle_ + steady_flow);
    last_nozzle_ = nozzle;
    distance_sum_ += amount / 10000;
    if (distance_sum_ < 1) room_.patient().set_pollen_stain_alpha(1 - distance_sum_);
    // Exactly at the feet's x neither side is chosen and the patient stays as he is.
    if (nozzle.x != room_.feet().x)
        turn_patient(nozzle.x < room_.feet().x ? Side::left : Side::right);
    // Last, since it may bring the ending, whose animations must stay.
    room_.progress_bar().smearPoints(amount / 6, pollen_slot);
}

// Coming from no side plays a start cue, coming from the other side a crossing cue. The same side
// again returns early, or the animation would restart in each frame.
void SprayBottle::turn_patient(Side side) {
    const Side before = std::exchange(inside_, side);
    if (before == side) return;
    const bool crosses = before != Side::none;
    if (side == Side::right) {
        room_.act({{crosses ? "spray_l_to_r" : "spray_r_start"}, looping("spray_r")});
    } else {
        room_.act({{crosses ? "spray_r_to_l" : "spray_l_start"}, {"spray_l", crosses}});
    }
}

void SprayBottle::turn_patient_back() {
    // Clearing the side here makes the end cue come once, however often work() calls this outside
    // the body.
    const Side before = std::exchange(inside_, Side::none);
    if (before != Side::none) room_.queue({{before == Side::left ? "spray_l_end" : "spray_r_end"}});
}

void SprayBottle::on_let_go() {
    room_.popup_completed ? turn_patient_back() : room_.open_spray_puzzle();
}

void SprayBottle::on_return() {
    // Empty as long as the bottle has only been used to open the puzzle.
    if (streams_) streams_->stop();
}

void SprayBottle::finish() {
    // The flag doubles as a guard: a second call brings neither stars nor another return.
    if (std::exchange(room_.pollen_cured, true)) return;
    room_.small_stars();
    returnToShelf();
}

}  // namespace dovrana
