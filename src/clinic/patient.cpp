/*
 * Builds the child, dresses it and runs its animations. The constructor makes the layer and the
 * skeleton in it, hooks up the animation state's reports, and ends by putting on the skins of the
 * look and the disease. From then on each update moves the pupils if they follow something,
 * advances the animations, poses the skeleton by them and works out its world transforms. Finished
 * animations go out to `callback_anim`, and animation events become sounds.
 */
#include "clinic/patient.hpp"

#include "clinic/patient_thorns.hpp"

namespace dovrana {
namespace {

constexpr std::string_view log_tag = "lib_character_mesh:";
// Multiplied by the caller's scale: 0.95 gives 0.2375, and no scale leaves 0.25.
constexpr float art_scale = 0.25f;
constexpr int main_track = 0;
constexpr std::size_t thorn_count = 3;

std::string art_file(const std::string& name) {
    return "images/reception/characters_mesh/" + name;
}

Group& add_shadow_and_layer(GameObject& patient) {
    patient.items.keep("shadow",
                       patient.new_image(art_file("shadow.png"), {362, 572}, {-10, -200}));
    return *patient.add_layer("char_layer");
}

}  // namespace

std::string unworn_pages(const PatientLook& look) {
    return art_file(look.is_boy() ? "girl" : "boy");
}

Patient& create_patient(Group& parent, Context& context, std::optional<float> scale,
                        const PatientLook& look) {
    return parent.add<Patient>(context, scale, look);
}

// The members are built in the order of the class, and later ones need earlier ones: `disease`
// reads `params`, `skeleton` goes into `char_layer`, and `state` uses `stateData`. Keep that order
// when adding members.
Patient::Patient(Group& parent, Context& context, std::optional<float> scale,
                 PatientLook appearance)
    : GameObject(parent, context),
      params(std::move(appearance)),
      disease(params.disease),
      char_layer(add_shadow_and_layer(*this)),
      skeleton(char_layer.add<Skeleton>(
          engine().skeletons.load(art_file(params.rig), art_file(params.atlas)),
          art_scale * scale.value_or(1))),
      stateData(skeleton.data()),
      state(stateData) {
    // `reset_eyes` uses the anchors that `init_eyes` makes, and both come before the setup pose is
    // taken, since they write the pupils' setup positions.
    init_eyes();
    reset_eyes();
    skeleton.flip_y = true;
    skeleton.set_to_setup_pose();
    state.on_complete = [this](int, const Animation&) {
        const Animation* current = state.current(main_track);
        // A copy, since the hook may replace itself.
        if (const auto hook = callback_anim; hook && current) hook(current->name);
    };
    state.on_event = [this](int, const AnimationEvent& event) { play_event(event); };
    load();
}

// A later skin wins the slots that it shares with an earlier one.
void Patient::load() {
    addSkin("eye_bg_normal");
    for (const auto& skin : {params.bottom, params.hair, params.pupil, params.top}) addSkin(skin);
    addSkin(params.additional);
    if (!sick_face().empty()) setAttachment("head_sick", sick_face());

    // These skins go on last, so that they win any slot shared with the clothes or with
    // "eye_bg_normal".
    switch (disease) {
        case Disease::seasick: addSkin("red_rash"); break;
        case Disease::peanut_allergy:
            for (const auto* skin : {"eye_bg_red", "red_rash", "food"}) addSkin(skin);
            addSkin(random_variant(random(), "stains_", 3));
            break;
        case Disease::pollen_allergy:
            addSkin("red_rash");
            addSkin("pollen");
            break;
        case Disease::bee_allergy: add_thorns(); break;
        case Disease::none: break;
    }
    // Poses the skeleton at once without moving time on, so that the child is ready before its
    // owner's first update.
    update(0);
}

void Patient::add_thorns() {
    // A place already drawn is skipped and drawn again, so the loop ends only if `thorn_places`
    // holds at least three different skins.
    while (thorns.size() < thorn_count) {
        const ThornPlace& place = random().pick(thorn_places);
        if (!thorns.emplace(place.skin).second) continue;
        addSkin(place.skin);
        addSkin(place.wound_skin());
    }
}

std::string_view Patient::sick_face() const {
    if (disease != Disease::seasick && disease != Disease::bee_allergy) return {};
    return params.is_boy() ? "rash/seasick_boy" : "rash/seasick_girl";
}

void Patient::update(float dt) {
    if (!alive()) return;
    // The pupils move before the pose is worked out, so that their new place counts in this same
    // frame.
    if (follow_eyes) {
        update_eye(Eye::left);
        update_eye(Eye::right);
    }
    state.update(dt);
    state.apply(skeleton);
    skeleton.update_world_transform();
}

void Patient::play_event(const AnimationEvent& event) {
    context().debug_log(log_tag, "popup_active: ");
    context().debug_log(log_tag, popup_active ? "true" : "false");
    context().debug_log(log_tag, "play event " + event.name);
    // A popup drops only the sound; the event is still logged.
    if (!popup_active) sounds().play_event_sound(event.name, event.value == "free_channel");
}

void Patient::setAnimation(std::string_view name, bool loop) {
    state.set_animation(main_track, name, loop);
}

void Patient::addAnimation(std::string_view name, bool loop, float delay) {
    state.add_animation(main_track, name, loop, delay);
}

const Animation* Patient::getCurrent() const {
    const Animation* current = state.current(main_track);
    if (current) context().debug_log(log_tag, "curr animation : " + current->name);
    return current;
}

void Patient::setMix(std::string_view from, std::string_view to, float seconds) {
    stateData.set_mix(from, to, seconds);
}

void Patient::setAttachment(std::string_view slot, std::string_view attachment) {
    skeleton.set_attachment(slot, attachment);
}

// An `update` may be under way: with the track empty it has nothing more to report.
void Patient::on_destroy() {
    clear_track(main_track);
}

}  // namespace dovrana
