/*
 * Holds what the minigames share: named layers, the score bar, the home button and the ending. A
 * game builds its layers through the constructor, calls add_controls once, and then reports
 * points. The point that first fills the bar ends the play, lets the game react through on_full
 * and shows the allergy card.
 */
#include "minigames/minigame.hpp"

#include "clinic/popup_parts.hpp"

#include <cmath>

namespace dovrana {

Minigame::Minigame(Group& parent, Context& context, const MinigameSpec& game_spec)
    : GameObject(parent, context), spec(game_spec) {
    for (const std::string_view name : spec.layers) add_layer(name);
}

// Needs the score bar, so add_controls must have run first.
bool Minigame::addPoints() {
    if (score_->is_full()) return false;
    score_->advance(1, spec.step_time);
    // The exchange lets the ending happen once only, even if a step is later removed and the bar
    // fills again. The game already counts as stopped when on_full is called.
    if (score_->is_full() && std::exchange(running_, false)) {
        log(spec.full_line);
        on_full();
        showPopup();
    }
    return true;
}

bool Minigame::removePoints() {
    if (score_->is_empty()) return false;
    score_->advance(-1, spec.step_time);
    return true;
}

int Minigame::points() const {
    // Rounded, not cut off, because the bar keeps a length in floating point: a quotient of 2.9999
    // still means 3 steps.
    return static_cast<int>(std::lround(score_->progressLength / score_->step));
}

float Minigame::frame_factor() const {
    // A frame of 1/60 s gives 0.5 and one of 1/30 s gives 1, so speeds do not depend on the frame
    // rate.
    return to_seconds(engine().clock.step()) * 30;
}

Group& Minigame::layer(std::string_view name) const {
    if (Group* found = layers[name]) return *found;
    throw std::invalid_argument("the game has no layer " + std::string(name));
}

std::string Minigame::picture(std::string_view name) const {
    return "images/" + std::string(spec.folder) + "/" + std::string(name);
}

void Minigame::onBackButtonPressed() {
    // Goes through the button, so that the back key and a finger take the same way out.
    home_button_->tap();
}

void Minigame::add_controls(Group& parent) {
    score_ = parent.add<ProgressStrip>(context(), spec.steps);

    Group& button = parent.new_group({visible_area().left + 30, utils().calcY(35)});
    button.new_image(ui_picture("button_reception.png"), {47, 47});
    home_button_ = button;
    const auto leave = [this] { context().go_to("scene_reception", spec.home_fade); };
    on_grab(button, {.began = [this](const Touch&) { sounds().buttonSound(); },
                     .released =
                         [this, &button, leave](const Touch&) {
                             engine().scenes.approach("scene_reception");
                             // The change of scene is handed over as the callback of the bounce.
                             ui_effects().house_bounce(button, spec.home_times, {.callback = leave},
                                                       spec.home_rest);
                         }});
}

void Minigame::showPopup() {
    Group& card_layer = layer(spec.card_layer);
    card_layer.add<AllergyCard>(context(), spec.allergy_row)
        .move_to(content_center + Vec2{0, banner_shift(context())});
    // A card in a lower layer leaves the home button in view.
    if (spec.card_layer != "popup") return;
    card_layer.to_front();
    tween(*home_button_, {.alpha = 0}, 300ms);
}

void Minigame::on_destroy() {
    context().lib_particles.stars({.destroy = true});
}

}  // namespace dovrana
