/*
 * Runs the title menu, where the play button, the logo and the patient all end in `button_press`.
 * That closes the `buttons_enabled_` gate, bounces the button, asks for an advertisement and goes
 * to the reception; the same gate holds back the privacy link. `MenuScene` sets the timing around
 * it: the GDPR notice as the scene comes up, music and the wobbling button once it is there, and
 * the patient's end when it leaves.
 */
#include "clinic/title/menu.hpp"

#include "clinic/title/title_parts.hpp"
#include "engine/button.hpp"
#include "services/privacy_notice.hpp"

namespace dovrana {

Menu::Menu(Group& parent, Clinic& clinic)
    : GameObject(parent, clinic.context),
      bg_(*add_layer("bg")),
      interface_(*add_layer("interface")),
      crosspromo_(*add_layer("crosspromo")) {
    sounds().stop(1, true);
    bg_.new_image(ui_picture("bg_splesh.png"), background_size, content_center);
    add_patient();

    Image& logo = bg_.new_image(ui_picture("logo.png"), {235, 143}, {100, utils().calcY(75)});
    logo.set_scale(0.8f);
    act_as_play_button(logo);

    const std::string face = ui_picture("button_play.png");
    auto& play = interface_.add<Button>(face, face, Size{94, 94});
    play.move_to(play_button_place(context()));
    play.released.connect(*this, [this] { button_press(); });
    button_start_ = play;

    add_privacy_link();
    add_music_toggle(context(), interface_);

    Text& version = new_text(context().tovaro_settings.version_text(), {.size = 8},
                             {visible_area().left + 2, visible_area().bottom});
    set_reference_point(version, ReferencePoint::bottom_left);
    add_cross_promotion(clinic.services);
}

bool Menu::button_press() {
    // Reads the gate and shuts it in one step, so a second tap during the bounce gives false and
    // does not leave twice.
    if (!std::exchange(buttons_enabled_, false)) return false;
    sounds().buttonSound();
    const auto start = [this] {
        context().lib_ads->show_interstitial("play_button", false, true);
        context().go_to("scene_reception");
        // Opens the gate again in case the menu is still there after 300ms.
        after(main_timer, 300ms, [this] { buttons_enabled_ = true; });
    };
    ui_effects().house_bounce(*button_start_, bounce_times::snappy,
                              {.callback = start, .name = "transition"});
    return true;
}

void Menu::button_game_bounce() {
    ask_to_be_pressed(context(), *button_start_);
}

void Menu::dismiss_patient() {
    // The handle is empty once the patient is gone, so a call for each phase of hiding is fine.
    if (patient_) patient_->destroy();
}

void Menu::add_patient() {
    const PatientLook look{.bottom = "bottom_2",
                           .hair = "hair_2",
                           .pupil = "pupil_2",
                           .top = "top_2",
                           .additional = "glasses",
                           .disease = Disease::seasick};
    Patient& patient = create_patient(bg_, context(), 0.95f, look);
    patient_ = patient;
    patient.set_scale(0.8f);
    patient.move_to({140, 390});
    patient.addAnimation("idle_sad_1");
    patient.addAnimation(random_sad(random()));
    patient.addAnimation("idle_sad_2");
    // The task is registered with the patient as its owner, not with the menu, so it ends when the
    // patient does and the captured reference is not used after that.
    patient.on_frame([this, &patient] {
        const IdleClock::Tick tick = idle_clock_.tick(engine().clock, random());
        if (tick.idle_due) act_then_mope(patient, random_sad(random()), true);
        patient.update(tick.dt);
    });
    act_as_play_button(patient);
}

void Menu::add_privacy_link() {
    Image& link =
        bg_.new_image(ui_picture("privacy_policy.png"), {90, 19}, {visible_area().right - 50, 380});
    // Connected directly, because a handler given to `on_touch` always reports the touch as
    // handled. While a press is under way this one gives false.
    link.touched.connect(*this, [this](const Touch& touch) {
        if (buttons_enabled_ && touch.began()) {
            offer_privacy_policy(context(), *this, context().tovaro_settings.privacy_policy_url);
        }
        return buttons_enabled_;
    });
}

void Menu::add_cross_promotion(const OnlineServices& services) {
    const auto& module = context().tovaro_settings.crosspromo_version == "v2"
                             ? services.lib_crosspromo_v2
                             : services.crosspromo;
    if (!module) return;
    crosspromo_.add<PromotionHost>(
        context(), module,
        CrossPromotion::Params{
            .size_x = 52, .size_y = 72, .start_x = 29 + visible_area().left, .title_offset_y = 1});
    // Version 2 goes to the banner's place without a heading; the other gets the heading picture
    // and a height of its own.
    if (module->lib_version() == "v2")
        return crosspromo_.move_to(PromotionHost::banner_place(context()));
    bg_.new_image(ui_picture("more_games.png"), {118, 9}, {center_x, visible_area().bottom - 77});
    crosspromo_.y = utils().calcYBottom(461);
}

void Menu::act_as_play_button(Node& node) {
    on_grab(node, {.released = [this](const Touch&) { button_press(); }});
}

MenuScene::MenuScene(Group& parent, Clinic& clinic)
    : GameScene(parent, clinic.context, "menu"), clinic_(clinic), menu_(add<Menu>(clinic)) {}

void MenuScene::on_show(Phase phase) {
    if (phase == Phase::did) {
        context().sounds.bgMusic("bg_music");
        menu_.button_game_bounce();
    } else if (clinic_.services.lib_gdpr_notice) {
        clinic_.services.lib_gdpr_notice();
    }
    GameScene::on_show(phase);
}

void MenuScene::on_hide(Phase phase) {
    // Done in the first phase already, so the patient's frame task stops before the scene is gone.
    // Only the constructor makes a patient.
    menu_.dismiss_patient();
    GameScene::on_hide(phase);
}

}  // namespace dovrana
