/*
 * Runs the same three checks on each row of treatments(): a full cure in any order, leaving
 * part-way through a tool, and giving up with a tool in hand. The treatments' steps do the
 * touching, while the tests compare stars, scene contents, sounds and errors before and after.
 * jump_to() starts a fresh visit, so that one Player can serve many visits in a row.
 */
#include "moves/treatments.hpp"
#include "support/without_ads.hpp"

#include "moves/visits.hpp"

namespace dovrana {
namespace {

class EveryRoom : public testing::TestWithParam<Treatment> {
protected:
    const Treatment& treatment = GetParam();
};

TEST_P(EveryRoom, GivesOneStarForItsToolsInAnyOrderAtAnyWidth) {
    // Four different tools have 24 orders, so three widths make 72 cures for a room.
    for (const int width : {320, 340, 360}) {
        Player player(visit(reception_scene, width));
        ASSERT_FLOAT_EQ(player.context.visible_area.width(), static_cast<float>(width));
        // A copy, since the parameter is const and the permutations reorder the steps in place.
        auto steps = treatment.steps;
        const auto by_tool = [](const TreatmentStep& a, const TreatmentStep& b) {
            return a.tool < b.tool;
        };
        // next_permutation() climbs from the present order to the highest and then returns false,
        // so starting anywhere but the lowest would miss some orders.
        std::sort(steps.begin(), steps.end(), by_tool);
        do {
            std::string order = "at width " + std::to_string(width) + ":";
            for (const TreatmentStep& step : steps) order += " " + std::string(step.tool);
            SCOPED_TRACE(order);

            jump_to(player, treatment.scene);
            const int stars = player.saved_stars();
            for (const TreatmentStep& step : steps) {
                ASSERT_TRUE(room_of(player).is_open()) << "over before " << step.tool;
                // The helpers throw when a tool cannot be used; this turns it into a failure that
                // names the tool.
                ASSERT_NO_THROW(step.play(player)) << step.tool;
            }
            ASSERT_TRUE(player.wait_until([&] { return !room_of(player).is_open(); }, 5s));
            player.wait(1300ms);
            ASSERT_TRUE(player.sees("good_job.png"));
            EXPECT_EQ(player.find_all("good_job.png").size(), 1u);
            EXPECT_TRUE(room_of(player).is_cured());
            for (const TreatmentStep& step : steps) {
                const Tool& tool = tool_of(player, step.tool);
                const Vec2 shift{0, step.tool == "syringe" ? 13.0f : 0};  // once it is used
                EXPECT_EQ(tool.position(), tool.spec.shelf + shift) << step.tool;
            }

            // Several presses in a row must still lead out once and earn a single star.
            player.tap(content_center);
            player.back();
            player.tap(content_center);
            ASSERT_TRUE(player.wait_for_scene(reception_scene));
            ASSERT_EQ(player.saved_stars(), stars + 1);
        } while (std::next_permutation(steps.begin(), steps.end(), by_tool));
    }
}

// A puzzle has to be closed first, and a tool that works by itself has to finish.
void leave_by_home(Player& player) {
    const Room& room = room_of(player);
    // A finger still holding a tool is lifted first, so that the taps below are touches of their
    // own.
    player.up();
    for (int tries = 0; room.is_open() && tries < 500; ++tries) {
        player.tap_on(room.has_puzzle() ? "button_x_exit.png" : "button_reception.png");
        player.wait(100ms);
    }
}

void leave_by_back(Player& player) {
    const Room& room = room_of(player);
    // One press may close no more than a puzzle, so the key is repeated until the room is over,
    // for 50 seconds at most. Unlike leave_by_home(), the finger stays down meanwhile.
    for (int tries = 0; room.is_open() && tries < 500; ++tries) {
        player.back();
        player.wait(100ms);
    }
    player.up();
}

void expect_nothing_more_to_happen(Player& player, const Treatment& treatment) {
    // This reference is good only while the scene lasts, so the scene is checked again before the
    // room is read after time has passed.
    const Room& room = room_of(player);
    const double steps = steps_done(player);
    const bool had_puzzle = room.has_puzzle();
    while (player.scene() == treatment.scene) {
        for (const TreatmentStep& step : treatment.steps) {
            if (player.scene() != treatment.scene) return;
            ASSERT_FALSE(room.toolActive || room.smearing);
            // A puzzle that was there at the start may still be fading, but none may open anew.
            ASSERT_TRUE(had_puzzle || !room.has_puzzle());
            ASSERT_EQ(steps_done(player), steps);
            player.down(tool_of(player, step.tool).spec.shelf);
            ASSERT_FALSE(player.scene() == treatment.scene && room.toolActive);
            player.up();
            player.wait(100ms);
        }
        if (player.scene() == treatment.scene) player.back();
    }
}

TEST_P(EveryRoom, LeavesACleanReceptionAtAnyMoment) {
    Player player(without_ads(visit(treatment.scene)));
    player.back();
    ASSERT_TRUE(player.wait_for_scene(reception_scene));
    // Taken after one visit and return, so that whatever a first visit leaves loaded counts as
    // part of the clean state.
    const Census clean = player.engine.census();
    const int stars = player.saved_stars();
    const auto silent = [&] { return player.engine.audio.playing().empty(); };  // no menu, no music

    int visits = 0;
    for (const TreatmentStep& step : treatment.steps) {
        bool whole = false;
        // Cuts the step off later and later until play_part() reports it whole: 1, 4, 7, 10, 14,
        // 18, 22, 27 frames and so on, close together at first and wider apart later.
        for (int frames = 1; !whole; frames += 3 + frames / 10) {
            // The counter runs on across tools, so odd visits leave by the back key and even ones
            // by home.
            const bool by_home = ++visits % 2 == 0;
            SCOPED_TRACE(std::string(by_home ? "home" : "back") + " after " +
                         std::to_string(frames) + " frames of " + std::string(step.tool));
            jump_to(player, treatment.scene);
            whole = play_part(player, step, frames);
            by_home ? leave_by_home(player) : leave_by_back(player);
            ASSERT_FALSE(room_of(player).is_open());
            // An ASSERT in a helper ends only the helper; this wrapper makes it end the test as
            // well.
            ASSERT_NO_FATAL_FAILURE(expect_nothing_more_to_happen(player, treatment));

            ASSERT_TRUE(player.wait_for_scene(reception_scene));
            ASSERT_EQ(player.engine.census(), clean);
            ASSERT_FALSE(player.engine.stage.focus());
            ASSERT_TRUE(player.wait_until(silent, 5s))
                << testing::PrintToString(player.engine.audio.playing());
            ASSERT_EQ(player.saved_stars(), stars);
            ASSERT_THAT(player.system.errors, testing::IsEmpty());
        }
    }
}

// The tool in hand goes home when the child gives up, and lands without a sound in a room that no
// longer takes it back, but for the bee room's, which always sound.
TEST_P(EveryRoom, AToolInHandLandsQuietlyWhenTheRoomIsGivenUp) {
    Player player(without_ads(visit(reception_scene)));
    for (const TreatmentStep& step : treatment.steps) {
        SCOPED_TRACE(step.tool);
        jump_to(player, treatment.scene);
        player.wait(1500ms);
        player.down(tool_of(player, step.tool).spec.shelf);
        player.wait(200ms);
        ASSERT_EQ(room_of(player).toolActive.get(), &tool_of(player, step.tool));
        player.back();
        bool landed_aloud = false;
        // Looks at every frame, because the sound could begin and end between two checks.
        player.after_frame = [&] { landed_aloud |= player.is_playing("on_desk"); };
        EXPECT_TRUE(player.wait_for_scene(reception_scene));
        player.up();
        player.wait(500ms);
        // The player outlives this pass but landed_aloud does not, so the hook has to go first.
        player.after_frame = {};
        EXPECT_EQ(landed_aloud, treatment.scene == "doctors_office_bee");
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryRoom,
                         testing::ValuesIn(treatments().begin(), treatments().end()),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dovrana
