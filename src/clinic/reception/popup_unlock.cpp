/*
 * Shows the popup on which the player can pay stars to enter a room whose doctor is away. It dims
 * the screen, lets the card pop up and takes over the scene's back key. Paying leads to the room,
 * the close button sends the patient away, and too few stars just close the popup. All these ways
 * end in hide(), which takes effect once and acts on the choice after the card has gone.
 */
#include "clinic/reception/popup_unlock.hpp"

#include "clinic/popup_parts.hpp"
#include "clinic/reception/reception.hpp"

namespace dovrana {

VacationUnlockPopup::VacationUnlockPopup(Group& parent, Reception& game_ref, GameScene& scene,
                                         int allergyID)
    : GameObject(parent, game_ref.context()),
      game_ref_(game_ref),
      scene_(scene),
      allergyID_(allergyID),
      dim_(add_dimming(*this, *add_layer("back"))),
      front_(*add_layer("front")) {
    move_to(content_center);
    sounds().play_sound("locked_popup");
    furnish();

    front_.set_scale(speck);
    tween("dimScreen", dim_, {.alpha = 0.5f}, 300ms).then([this] {
        tween("showPopup", front_, {.scale = 1}, 100ms).then([this] {
            ui_effects().house_bounce(front_, bounce_times::snappy);
        });
    });
    // The scene can keep this callback after the popup is gone, so it holds a handle and checks
    // it. The back key taps the close button and thus sends the patient away too.
    scene.onBackButtonPressed = [popup = Handle(*this)] {
        if (popup) popup->onBackButtonPressed();
    };
}

void VacationUnlockPopup::furnish() {
    const auto add_picture = [](Group& layer, std::string_view name, Size size, Vec2 place) {
        return &layer.new_image(out_of_office_picture(name), size, place);
    };
    add_picture(front_, "pop_up_locked_stage.png", {290, 289}, {});
    Image& close = front_.new_image(ui_picture("button_x_exit.png"), {40, 40}, {110, -115});
    add_picture(front_, door_spec(allergyID_).icon, {131, 101}, {0, -49});
    add_picture(front_, "out_of_office.png", {65, 52}, {-70, -10})->set_scale(0.9f);
    front_.new_text("OUT OF OFFICE", {display_font, 12.5f, Color::rgb(239, 103, 164)}, {0, 20});

    Group& btn = layers.keep("btn", front_.new_group());
    Image* unlock = add_picture(btn, "unlock_buttom.png", {172, 61}, {0, 60});
    btn.new_text(std::to_string(price), {display_font, 40}, {0, 60});

    close_button_ = close;
    listen(
        close, close, [this] { sounds().buttonSound(); }, [this] { hide(Then::send_away); });
    // The picture takes the touch, but the whole group bounces, so that the price moves with the
    // button.
    listen(*unlock, btn, {}, [this] { pay(); });
}

/// Every touch restarts the bounce, and only the one that a release starts carries the action.
void VacationUnlockPopup::listen(Node& button, Node& bouncing, Callback on_release,
                                 Callback action) {
    on_touch(button, [this, &bouncing, on_release, action](const Touch& touch) {
        // Touches during the closing animation would otherwise start a new bounce with its action.
        if (closing_) return;
        if (touch.released() && on_release) on_release();
        ui_effects().house_bounce(bouncing, bounce_times::brisk,
                                  {.callback = touch.released() ? action : nullptr});
    });
}

void VacationUnlockPopup::pay() {
    // The action comes through the bounce's callback, so the popup may have begun to close since
    // the release. Without this check the stars would be taken while hide() ignored the request.
    if (closing_) return;
    // With two stars, for instance, the popup closes, nothing is taken and the same patient stays.
    if (game_ref_.clinic().lib_coins.get_coins() < price) return hide();
    game_ref_.star_counter().take_coins(price);
    hide(Then::go_to_room);
}

void VacationUnlockPopup::hide(Then then) {
    if (std::exchange(closing_, true)) return;
    // The reception's back key could beat the way to the room, and the stars would be wasted.
    if (then != Then::go_to_room) game_ref_.claim_back_key();

    // It may still be appearing.
    cancel_transition("dimScreen");
    // Left running, the appearance and its bounce would go on scaling the card while the tween
    // below shrinks it.
    cancel_transition("showPopup");
    front_.cancel_transition("bounce");

    // Shrinking and fading take 200 ms each, so the choice is carried out some 400 ms after the
    // call.
    tween("hide", front_, {.scale = speck}, 200ms).then([this, then] {
        tween("hide1", *this, {.alpha = 0.01f}, 200ms).then([this, then] {
            destroy();
            if (then == Then::go_to_room) game_ref_.send_in(allergyID_);
            if (then == Then::send_away) game_ref_.next_patient();
        });
    });
}

}  // namespace dovrana
