/*
 * Runs the reception, where a patient asks for a room and the player has to find its door. The
 * constructor sets the scene, settles which room is out of office and which one the patient needs,
 * then starts timers for the greeting and the speech bubble. A touch on a door goes to knock(),
 * which leads to a refusal, the unlock popup or send_in(). next_patient() swaps the patient
 * without leaving the scene. A frame task updates the patient and stirs an idle one. The scene
 * class adds what happens on showing and hiding: particles, the rate dialog and ads.
 */
#include "clinic/reception/reception.hpp"

#include "clinic/reception/desk_props.hpp"
#include "clinic/reception/gift_box.hpp"
#include "clinic/reception/popup_unlock.hpp"
#include "clinic/reception/schedule.hpp"
#include "toolkit/strings.hpp"

namespace dovrana {

Reception::Reception(Group& parent, GameScene& scene, Clinic& clinic)
    : GameObject(parent, clinic.context),
      scene_(scene),
      clinic_(clinic),
      back_(*add_layer("back")),
      middle_(*add_layer("middle")),
      front_(*add_layer("front")),
      star_counter_layer_(*add_layer("star_counter")) {
    const Rect& screen = visible_area();
    furnish();
    if (is_gift_due(context()))
        front_.add<GiftBox>(*this, Vec2{screen.left + 80, screen.bottom - 50});
    // The room that is out has to be known before a door is drawn for the patient, and the doors
    // must exist by now to be marked.
    out_of_office_ = rotate_out_of_office(context());
    door(out_of_office_).add_vacation();
    home_button_ =
        front_.add<ReceptionHomeButton>(*this, Vec2{screen.left + 35, utils().calcY(50)});

    suggestion_ = draw_door(clinic, out_of_office_);
    add_bubble(screen.bottom - 250);
    // Emptying clinic.arriving makes sure that the child drawn in advance is used for one visit;
    // the next one draws afresh.
    bring_in_patient(center_x, std::exchange(clinic.arriving, std::nullopt));
    start_idle_clock();
    after("patientSpawn", 1000ms, [this] { greet(); });
    after("bubbleTimer1", 3000ms, [this] {
        // The bubble may have been destroyed or shown within these three seconds.
        if (bubble_ && !bubble_->visible) bubble_->show();
    });

    star_counter_ = star_counter_layer_.add<StarCounter>(clinic);
    claim_back_key();
}

void Reception::furnish() {
    const Rect& screen = visible_area();
    back_.new_image(reception_picture("bg_reception.png"), background_size, content_center);
    for (int index = 1; index <= door_count; ++index) {
        // On a screen 320 wide the doors stand 72 apart, at 57, 129, 201 and 273 from the left.
        const float offset = static_cast<float>(index) * screen.width() / 4 * 0.9f - 15;
        doors_.at(index - 1) =
            items.keep(door_spec(index).key,
                       back_.add<Door>(*this, index, Vec2{screen.left + offset, center_y - 62}));
    }
    back_.new_image(reception_picture("plants.png"), {355, 75}, {center_x - 5, center_y - 53});
    middle_.new_image(reception_picture("bench.png"), {360, 225}, {center_x, center_y + 50});
    front_.new_image(reception_picture("table.png"), {360, 137}, {center_x, screen.bottom})
        .anchor.y = 1;
    // The props come after the table in the same layer, so they are drawn on top of it.
    add_desk_props(*this, front_);
}

void Reception::knock(const Door& door) {
    // Here icon is the door's number, counted from 1 like suggestion_. A wrong door costs nothing:
    // the patient refuses and the request stands.
    if (door.icon != suggestion_) return act_then_mope(*patient_, "no");
    if (door.vacation) {
        if (bubble_) bubble_->touched_once = false;  // it works again if the patient stays
        star_counter_layer_.add<VacationUnlockPopup>(*this, scene_, door.icon);
    } else {
        sounds().play_sound("door_open");
        send_in(door.icon);
    }
}

void Reception::send_in(int door_index) {
    // When go_to() reports no move, the patient stays and no art may be left out.
    if (!context().go_to(door_spec(door_index).minigame, 100ms) || !clinic_.Patient) return;
    // Until the patient is back, the minigame and the room show this body only.
    engine().scenes.leave_out({unworn_pages(*clinic_.Patient)}, "scene_reception");
}

void Reception::next_patient() {
    // knock() relies on patient_ and suggestion_, which are both replaced below, so the doors stay
    // deaf until the newcomer stands in place.
    set_doors_listening(false);
    if (bubble_) bubble_->destroy();
    // tick() uses patient_ on each frame, and the old patient is destroyed before the new one
    // exists.
    ticking_.cancel();

    tween("next_pat", *patient_, {.x = -100}, 1000ms).then([this] {
        patient_->destroy();
        // The replacement needs a room other than the one that is out, so the popup cannot come up
        // again for the newcomer.
        suggestion_ = draw_replacement_door(context(), out_of_office_);
        bring_in_patient(visible_area().right + 100);
        tween("new_in", *patient_, {.x = center_x}, 1000ms).then([this] {
            start_idle_clock();
            greet();
            add_bubble(center_y);
            set_doors_listening(true);
            bubble_->show();
        });
    });
}

void Reception::onBackButtonPressed() {
    // The key is ignored while the scene loads, between two patients when there is no bubble, and
    // once the bubble has been touched.
    if (!scene_.is_loaded || !bubble_ || bubble_->touched_once) return;
    context().debug_log(reception_tag, "go back");
    home_button_->tap();
}

void Reception::claim_back_key() {
    scene_.onBackButtonPressed = [this] { onBackButtonPressed(); };
}

void Reception::on_destroy() {
    context().debug_log(reception_tag, "Destroy game");
}

void Reception::bring_in_patient(float start_x, std::optional<PatientLook> arriving) {
    // The look is stored with the clinic, not just used here, because send_in() reads it to tell
    // which pages are unworn.
    const PatientLook& look = clinic_.Patient.emplace(arriving ? *arriving : random_look(random()));
    patient_ = create_patient(middle_, context(), 0.85f, look);
    patient_->move_to({start_x, visible_area().bottom});
}

void Reception::greet() {
    act_then_mope(*patient_, random_variant(random(), "hello_sad_", 4));
}

void Reception::add_bubble(float bubble_y) {
    // This goes by suggestion_, so a new door has to be drawn before the bubble is added.
    engine().scenes.expect(door_spec(suggestion_).minigame);
    bubble_ = front_.add<SpeechBubble>(*this, suggestion_, Vec2{center_x + 100, bubble_y});
}

void Reception::start_idle_clock() {
    ticking_ = on_frame([this] { tick(); });
}

void Reception::tick() {
    const auto [dt, idle_due, last_idle] = idle_clock_.tick(engine().clock, random());
    if (idle_due) {
        const Duration now = engine().clock.now();
        for (const std::string& line : {"currentTime " + format_number(to_seconds(now)),
                                        "lastAnimationTime " + format_number(to_seconds(last_idle)),
                                        "difference " + format_number(to_seconds(now - last_idle)),
                                        std::string("currentTime - last animateTime > 10")}) {
            context().debug_log(reception_tag, line);
        }
        // The bubble calls for attention while active is set; the patient acts sad in either case.
        if (active && bubble_) bubble_->bounce();
        act_then_mope(*patient_, random_sad(random()), true);
    }
    patient_->update(dt);
}

void Reception::set_doors_listening(bool flag) {
    for (const Handle<Door>& each : doors_) {
        each->listening = flag;
        each->release_focus();  // it would never hear the finger lift
    }
}

ReceptionScene::ReceptionScene(Group& parent, Clinic& clinic)
    : GameScene(parent, clinic.context, "scene_reception") {
    add<Reception>(*this, clinic).enable(true);
}

void ReceptionScene::on_show(Phase phase) {
    GameScene::on_show(phase);
    if (phase != Phase::will) return;
    engine().particles.start_auto_update();
    // The rate dialog is asked first, and an ad follows only if it returns false and the player
    // did not come from the menu.
    if (!context().utils.rateDialog() && engine().scenes.previous_name() != "menu") {
        context().lib_ads->show_interstitial("change_scene", false, true);
    }
}

void ReceptionScene::on_hide(Phase phase) {
    if (phase == Phase::will) engine().particles.clean_up();
    // Set after leaving, so the dialog is allowed again on the next showing.
    if (phase == Phase::did) context().utils.showRateDialog = true;
    GameScene::on_hide(phase);
}

}  // namespace dovrana
