/*
 * Shows a title scene whose title picture and play button both lead to the reception through
 * `start`. `ready_` is the gate: it opens when the scene has fully appeared and closes with the
 * first press, so one showing gives one departure. The patient is moved by a frame task that
 * `on_show` starts and `on_hide` cancels, while the patient itself stays.
 */
#include "clinic/title/splash.hpp"

#include "clinic/idle_clock.hpp"
#include "clinic/title/title_parts.hpp"
#include "toolkit/widgets/ui.hpp"

namespace dovrana {

SplashScene::SplashScene(Group& parent, Clinic& clinic)
    : GameScene(parent, clinic.context, "menu") {
    new_image(ui_picture("bg_splesh.png"), background_size, content_center);
    patient_ = new_patient(clinic);

    Image& title = new_image(ui_picture("dovrana_title.png"), {155, 115}, {100, 80});
    on_touch(title, [this, &title](const Touch&) { start(title); });

    const Vec2 place = play_button_place(context());
    play_button_ = *ui::newButton(*this, {.defaultSrc = ui_picture("button_play.png"),
                                          .defaultX = 94,
                                          .defaultY = 94,
                                          .overSrc = ui_picture("button_play.png"),
                                          .overX = 97,
                                          .overY = 97,
                                          .x = place.x,
                                          .y = place.y,
                                          .multiClick = true,
                                          .onRelease = [this](const Touch&) {
                                              start(*play_button_);
                                              return true;
                                          }});

    add_music_toggle(context(), *this);
    add<PromotionHost>(context(), clinic.services.lib_crosspromo_v2,
                       CrossPromotion::Params{.size_x = 58.5f, .size_y = 81})
        .move_to(PromotionHost::banner_place(context()));
}

void SplashScene::on_show(Phase phase) {
    if (phase == Phase::will) {
        // Starts before the scene is in view, so the patient already moves as it appears.
        updating_ = on_frame([this] { update_patient2(); });
    } else {
        context().sounds.bgMusic("bg_music");
        // Set on each showing, since `start` cleared it when the scene was last left.
        ready_ = true;
        ask_to_be_pressed(context(), *play_button_);
    }
    GameScene::on_show(phase);
}

void SplashScene::on_hide(Phase phase) {
    updating_.cancel();
    GameScene::on_hide(phase);
}

Patient& SplashScene::new_patient(const Clinic& clinic) {
    // A copy, so setting the disease does not change the clinic's own patient.
    PatientLook look = clinic.Patient ? *clinic.Patient : random_look(engine().random);
    look.disease = Disease::seasick;
    Patient& patient = create_patient(*this, context(), 0.95f, look);
    patient.set_scale(0.9f);
    patient.move_to({140, 380});
    act_then_mope(patient, random_sad(engine().random));
    return patient;
}

void SplashScene::update_patient2() {
    patient_->update(to_seconds(engine().clock.step()));
}

void SplashScene::start(Node& pressed) {
    // The title calls this for each step of a touch; the first one takes the gate and the others
    // return here.
    if (!std::exchange(ready_, false)) return;
    context().sounds.buttonSound();
    const auto leave_after = [this](Duration delay) {
        after(delay, [this] { context().go_to("scene_reception", 200ms); });
    };
    // A node that is partly see-through does not bounce. It leaves after 100ms, against 700ms for
    // the others: 450ms of bounce and 250ms more.
    if (pressed.alpha < 1) return leave_after(100ms);
    context().ui_effects.bounce(pressed,
                                {.times = {200ms, 100ms, 100ms, 50ms},
                                 .scales = {1.2f, 0.9f, 1.1f, 0.95f},
                                 .chain = {.callback = [leave_after] { leave_after(250ms); }}});
}

}  // namespace dovrana
