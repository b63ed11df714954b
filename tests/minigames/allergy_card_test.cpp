/*
 * Puts an allergy card straight onto the popup layer of a running doughnut game and follows it by
 * the clock. The first test walks a timetable of pictures and sounds, then the beckoning of the
 * next button; the second presses through the card and on its buttons, before and after they have
 * grown. Times count from the moment show() stores, so show() has to come before wait_till().
 */
#include "moves/plays.hpp"

namespace dovrana {
namespace {

constexpr Vec2 home_place{90, 380};
constexpr Vec2 next_place{230, 380};

/// A card over a game that still runs.
class AllergyCardTest : public testing::Test {
protected:
    Player player{{.scene = "minigame_doughnuts"}};
    Duration shown_at{};

    void show(AllergyRow row) {
        minigame(player).layer("popup").add<AllergyCard>(player.context, row).move_to({160, 240});
        shown_at = player.engine.clock.now();
    }

    // Waits for what is left of the span, so time spent on taps and frames in between does not
    // shift later checkpoints. Times must therefore rise within a test.
    void wait_till(Duration time) { player.wait(shown_at + time - player.engine.clock.now()); }

    /// Of the foremost picture of that name; 0 when there is none.
    float width_of(std::string_view name) const {
        const auto seen = player.find(name);
        return seen ? seen->bounds.width() : 0;
    }
};

TEST_F(AllergyCardTest, DimsThenGrowsThenMarksRowByRowThenOffersItsButtons) {
    const struct {
        Duration at;
        std::string_view picture;
        Vec2 place;
        std::string_view sound;
    } events[] = {
        {1500ms, "alergic_to.png", {160, 240}, "popup_alergic_to"},
        {2600ms, "x_alergic_to.png", {250, 129}, "alergic_to_negative"},
        {3200ms, "x_alergic_to.png", {250, 187}, "alergic_to_negative"},
        {3800ms, "v.png", {250, 244}, "alergic_to_positive"},
        {4400ms, "x_alergic_to.png", {250, 302}, "alergic_to_negative"},
        {4650ms, "nutton_next.png", next_place, "button_show"},
    };
    show(AllergyRow::seafood);
    for (const auto& event : events) {
        SCOPED_TRACE(event.at.count());
        // The three crosses share one picture, so the place has to match as well to tell which row
        // was marked.
        const auto is_there = [&] {
            return player.sees(event.picture) &&
                   player.find(event.picture)->position == event.place;
        };
        wait_till(event.at - 40ms);
        EXPECT_FALSE(is_there());
        wait_till(event.at + 40ms);
        EXPECT_TRUE(is_there());
        EXPECT_TRUE(player.is_playing(event.sound));
    }
    EXPECT_EQ(player.find("button_reception.png")->position, home_place);

    // The next button beckons once in every 2600 ms.
    for (const Duration cycle : {4900ms, 7500ms, 10100ms}) {
        // For the first cycle the button is wide at 5010 ms and back at 56 by 7400 ms, 100 ms
        // before the next one begins.
        wait_till(cycle + 110ms);
        EXPECT_GT(width_of("nutton_next.png"), 64);
        wait_till(cycle + 2500ms);
        EXPECT_FLOAT_EQ(width_of("nutton_next.png"), 56);
    }
}

TEST_F(AllergyCardTest, TakesEveryTouchFromTheStartAndItsButtonsAnswerOnlyOnceGrown) {
    show(AllergyRow::peanuts);
    doughnut_play().play_right(player);
    EXPECT_EQ(points(player), 0);

    // Both presses come too early: the next button appears at about 4650 ms, and at 4800 ms it is
    // still growing.
    wait_till(4550ms);
    player.tap(home_place);
    wait_till(4800ms);
    player.tap(next_place);
    player.wait(1s);
    EXPECT_EQ(player.scene(), "minigame_doughnuts");

    player.tap(home_place);
    // A second press during the change of scene must not start another one, which would show below
    // as a different previous scene.
    player.down(home_place);
    player.up({10, 10});
    EXPECT_TRUE(player.wait_for_scene("scene_reception", 600ms));
    player.wait(1s);
    EXPECT_EQ(player.engine.scenes.previous_name(), "minigame_doughnuts");
}

}  // namespace
}  // namespace dovrana
