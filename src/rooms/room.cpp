/*
 * Builds a treatment room and steers one visit to its end. In each frame tick may prompt an idle
 * player, then advances the patient and lets the tool in hand work. The room's scripts reach the
 * patient through act, which replaces what is playing, or queue, which appends. A visit ends
 * through onComplete or abandon_treatment; both clear open_, so the first one called shuts out the
 * other.
 */
#include "rooms/room.hpp"

#include "rooms/popup_win.hpp"

namespace dovrana {
namespace {

std::string office_picture(std::string_view name) {
    return "images/doctors_office/" + std::string(name);
}

}  // namespace

Room::Room(Group& parent, Clinic& clinic, const RoomSpec& room_spec)
    : GameObject(parent, clinic.context), spec(room_spec) {
    for (const std::string_view name : spec.layers) add_layer(name);
    for (const char* name : {"bg_doctor_office.png", "bg_02_doctor_office.png"}) {
        layer("back").new_image(office_picture(name), background_size, content_center);
    }

    Group& kit = layer(spec.kit_layer);
    home_button_ = kit.add<HomeButton>(*this, Vec2{visible_area().left + 10, utils().calcY(50)});
    progress_bar_ = kit.add<ProgressLine>(*this, spec.actions);
    star_counter_ = kit.add<StarCounter>(clinic);

    if (clinic.Patient) clinic.Patient->disease = spec.disease;
    PatientLook look = clinic.Patient ? *clinic.Patient : random_look(random());
    look.disease = spec.disease;
    patient_ = create_patient(*this, context(), 0.95f, look);
    patient_->move_to({center_x, visible_area().bottom - 45});
    // The patient has just been added over the layers, so "front" has to be lifted above it again.
    raise("front");

    on_frame([this] { tick(); });
    after("patientSpawn", 1000ms, [this] {
        // It would replace an animation that a tool is waiting for.
        if (open_ && is_hand_free()) act(opening_script());
    });
}

Group& Room::layer(std::string_view name) const {
    if (Group* found = layers[name]) return *found;
    throw std::invalid_argument("the room has no layer " + std::string(name));
}

std::string Room::picture(std::string_view name) const {
    return office_picture(spec.folder) + "/" + std::string(name);
}

bool Room::in_zone(Vec2 point, std::span<const Zone> zones) const {
    return std::any_of(zones.begin(), zones.end(),
                       [&](const Zone& zone) { return in_zone(point, zone); });
}

void Room::act(const Script& script) {
    patient_->clear_track(0);
    // The cleared track holds no rest any more. Were this left true, act({resting()}) would clear
    // the track and queue nothing.
    rest_is_last_ = false;
    queue(script);
}

void Room::queue(const Script& script) {
    for (const Cue& cue : script) {
        // Tools ask for rest at every turn, some in every frame, and it must not pile up.
        const bool is_rest = cue.loop && cue.animation == resting().animation;
        // The flag is updated even when the cue is skipped. Rest followed by rest adds one
        // animation; rest, another cue and rest add three.
        if (std::exchange(rest_is_last_, is_rest) && is_rest) continue;
        patient_->addAnimation(cue.animation, cue.loop);
    }
}

void Room::small_stars() {
    context().lib_particles.small_burst(layer("tools"), feet() + Vec2{0, -230});
}

// The idle prompt goes to the first tool still needed, in the order of adding; rndSad decides only
// whether the patient joins in.
void Room::tick() {
    const IdleClock::Tick now = idle_clock_.tick(engine().clock, random());
    if (now.idle_due && open_ && is_hand_free()) {
        if (rndSad) act(prompt_script());
        const auto next = std::find_if(tools_.begin(), tools_.end(),
                                       [](const Handle<Tool>& tool) { return tool->is_needed(); });
        if (next != tools_.end()) (*next)->prompt();
    }
    patient_->update(now.dt);
    if (toolActive) toolActive->work();
}

void Room::onComplete() {
    if (!std::exchange(open_, false)) return;
    if (spreadingRect) spreadingRect->destroy();
    on_complete();
    if (spec.ends_with_success_sound) sounds().play_sound("success");
    context().lib_particles.big_burst(layer("tools"), content_center + Vec2{0, 30});
    for (const Handle<Tool>& tool : tools_) tool->returnToShelf(tool->spec.jumps_home);
    home_button_->hide();
    rndSad = false;
    celebrate();
    show_win_card();
}

void Room::celebrate() {
    act({looping(random_variant(random(), "winning_", 5)), looping("idle_happy_1"),
         looping("idle_happy_2")});
}

void Room::show_win_card() {
    // One card is enough, and once abandon_treatment has destroyed the counter there is no star to
    // earn.
    if (win_popup_ || !star_counter_) return;
    raise("ui");
    win_popup_ = layer("ui").add<WinPopup>(*this);
}

void Room::abandon_treatment() {
    if (!std::exchange(open_, false)) return;
    if (toolActive) toolActive->returnToShelf();
    disable_touch();
    // As act comes after the tool's return, anything that the return queued for the patient is
    // thrown away. The losing_ animation does not loop; the two after it do.
    act({{random_variant(random(), "losing_", 3)}, looping("idle_sad_1"), resting()});
    engine().scenes.approach("scene_reception");
    after("cancelOrdination", 3000ms, [this] { context().go_to("scene_reception", 300ms); });
    star_counter_->destroy();
    home_button_->hide();
}

void Room::disable_touch() {
    for (const Handle<Tool>& tool : tools_) tool->disableTouch();
    if (spreadingRect) spreadingRect->destroy();
}

void Room::onBackButtonPressed() {
    log("onBackButtonPressed " + std::string(spec.scene_name));
    // A puzzle that is fading out has already lowered popup_active, and one may also decline
    // through takes_back_key. The key then goes to the win card, or to the home button if there is
    // no card.
    if (patient_->popup_active && puzzle_ && puzzle_->takes_back_key()) {
        puzzle_->hide_btn();
    } else if (win_popup_) {
        win_popup_->press_close_button();
    } else {
        home_button_->tap();
    }
}

void Room::on_destroy() {
    log("Destroy game");
}

}  // namespace dovrana
