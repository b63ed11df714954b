/*
 * Builds a button for each colour of the visit and passes the colour id of a released one to the
 * callback. The panel does not judge the colour; that is left to whoever gave the callback.
 */
#include "minigames/doughnuts/color_panel.hpp"

namespace dovrana {
namespace {

// In the order of GameColors: middle, left, right.
constexpr std::array<float, 3> button_x{0, -110, 110};

}  // namespace

ColorPanel::ColorPanel(Group& parent, const Minigame& game, const GameColors& game_colors,
                       std::function<void(int)> pressed)
    : GameObject(parent, game.context()) {
    move_to({center_x, visible_area().bottom - 50});
    new_image(game.picture("big_button_behind.png"), {346, 65}, {0, 2});
    for (std::size_t i = 0; i < game_colors.size(); ++i) {
        const int colorID = game_colors[i];
        Image& button =
            new_image(game.picture(flavour_of(colorID).button), {103, 50}, {button_x[i], 0});
        on_grab(button, {.released = [this, &button, pressed, colorID](const Touch&) {
                    click(button);
                    pressed(colorID);
                }});
        buttons_.push_back(&button);
    }
}

void ColorPanel::disableTouch() {
    for (Node* button : buttons_) button->listening = false;
}

// Nudges the button by one unit and lets it slide back. The transition name is shared by all the
// buttons, so a press within 200 ms of another gets no nudge, though it still counts.
void ColorPanel::click(Node& button) {
    // A button that is still sliding would take where it is now for its place.
    if (transitions["click"].running()) return;
    const Vec2 place = button.position();
    button.move_to(place + Vec2{1, 1});
    tween("click", button, {.x = place.x, .y = place.y}, 200ms);
}

}  // namespace dovrana
