/*
 * Leads the player from scene to scene, and throws with the name of what was missing when a wait
 * runs out. Most ways out go through tap_to_leave, which answers alerts before it taps.
 * win_minigame and cure_patient look up their moves by the scene that is shown, then check that
 * they arrive where they should. jump_to and census_backstage change scenes without any button.
 */
#include "moves/visits.hpp"

#include "moves/plays.hpp"
#include "moves/treatments.hpp"

namespace dovrana {
namespace {

constexpr std::string_view close_button = "button_x_exit.png";

/// Taps the first of these pictures that is in sight, as often as it takes to change the scene.
void tap_to_leave(Player& player, std::initializer_list<std::string_view> pictures) {
    const std::string from = player.scene();
    const auto has_left = [&] { return player.scene() != from; };
    // Up to 12 rounds of at most 1.5 seconds of waiting each. A round in which none of the
    // pictures is in sight counts too, which gives a button time to appear.
    for (int taps = 0; !has_left(); ++taps) {
        if (taps == 12) throw std::runtime_error("there is no way out of " + from);
        answer_alerts(player);
        const auto seen = std::find_if(pictures.begin(), pictures.end(),
                                       [&](auto name) { return player.sees(name); });
        if (seen != pictures.end()) player.tap_on(*seen);
        player.wait_until(has_left, 1500ms);
    }
    await_scene(player, std::string(player.scene()));
}

}  // namespace

void await(Player& player, const std::function<bool()>& condition, std::string_view what) {
    if (!player.wait_until(condition)) {
        throw std::runtime_error("waited in vain for " + std::string(what));
    }
}

void await_scene(Player& player, std::string_view scene) {
    if (!player.wait_for_scene(scene)) {
        throw std::runtime_error(player.scene() + " does not lead to " + std::string(scene));
    }
}

void answer_alerts(Player& player) {
    // Asks for the open alert again in each round, so one that follows another is answered as
    // well.
    for (int taps = 0; player.engine.alerts.open(); ++taps) {
        if (taps == 100) throw std::runtime_error("an alert does not close");
        // The last button of the alert is chosen, and its label serves to find it among the
        // pictures of the overlay.
        const std::string label = player.engine.alerts.open()->buttons.back();
        std::vector<Sighting> shown;
        player.engine.stage.overlay.look(1, shown);
        const auto button = std::find_if(shown.begin(), shown.end(),
                                         [&](const Sighting& seen) { return seen.name == label; });
        // If the button is not shown yet, the round only waits and the next one looks again.
        if (button != shown.end()) player.tap(button->bounds.center());
        player.wait(100ms);
    }
}

void press_play(Player& player) {
    tap_to_leave(player, {"button_play.png"});
    await_scene(player, reception_scene);
}

void win_minigame(Player& player) {
    const auto plays = all_plays();
    const Play& play = *std::find_if(
        plays.begin(), plays.end(), [&](const Play& each) { return each.scene == player.scene(); });
    // When this picture is already up, the game has been won and only the way out is left.
    if (!player.find("alergic_to.png")) play_up_to(player, play, play.steps);
    tap_to_leave(player, {"nutton_next.png"});
    await_scene(player, play.room);
}

void cure_patient(Player& player) {
    const Room& room = room_of(player);
    // A puzzle that is open on arrival is closed with its button, not solved; its own step opens
    // it again if it is still needed.
    while (room.has_puzzle()) {
        await(
            player, [&] { return player.sees(close_button); }, "the puzzle's close button");
        player.wait(300ms);
        player.tap_on(close_button);
        await(
            player, [&] { return !room.has_puzzle(); }, "the puzzle to close");
    }
    for (const TreatmentStep& step : treatment_of(player.scene()).steps) {
        // Steps that are already done are left out, so a patient who has been treated in part can
        // be finished from there.
        if (is_left_to_do(player, step.tool)) step.play(player);
    }
    await(
        player, [&] { return player.sees("good_job.png"); }, "the treatment to end");
    tap_to_leave(player, {"good_job.png"});
    await_scene(player, reception_scene);
}

void go_home(Player& player) {
    // The order matters: a puzzle's close button comes first. Closing it does not change the
    // scene, so the next round goes on to a button that does.
    tap_to_leave(player, {close_button, "button_reception.png", "home_button.png"});
}

void jump_to(Player& player, std::string_view scene) {
    if (!player.context.go_to(scene)) throw std::runtime_error("a scene change is under way");
    await_scene(player, scene);
}

Census census_backstage(Player& player) {
    Scenes& scenes = player.engine.scenes;
    // The scene is empty, so the census is taken without the contents of a room or minigame.
    scenes.define("backstage", [](Group& parent) -> Scene& { return parent.add<Scene>(); });
    jump_to(player, "backstage");
    scenes.remove("splash");  // it stays loaded just as it was left
    answer_alerts(player);
    // Half a minute, by when every service has started.
    for (int frames = 0; frames < 300; ++frames) player.frame(100ms);
    return player.engine.census();
}

}  // namespace dovrana
