/*
 * Plays the reception scene as a player would: taps, keys and waits go in through the game object,
 * and the tests read back the scene's name, the visible words, the saved files and the session's
 * fields. A launch picks up the files and options then in place, so these are set first. Queues
 * changed by hand in the session take effect at the next revisit, which may also let hours pass.
 * The fixture's helpers chain these steps up to a patient whose doctor is away, and on to the
 * popup.
 */
#include "clinic/hub.hpp"
#include "clinic/reception/widgets.hpp"

namespace dovrana {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

class ReceptionTest : public HubTest {
protected:
    /// Brings in a patient whose doctor is away.
    void ask_for_closed_door(int stars) {
        // The stars go into the file before the launch, so the game starts with this count.
        write("coins.dat", nlohmann::json{{"coins", stars}}.dump());
        launch();
        // The closed door is not asked for twice in a row, so the last choice is forgotten before
        // that door is queued alone.
        clinic->last_suggestion.reset();
        game->context.session.suggestions = {closed_door()};
        revisit();
        // ASSERT macros need a function that returns void, so the helpers hand nothing back.
        ASSERT_EQ(wanted_door(), closed_door());
    }

    /// The same, and opens the popup by the bubble.
    void open_popup(int stars) {
        ask_for_closed_door(stars);
        game->tap_on("bubble.png");
        game->wait(1500ms);
        ASSERT_TRUE(game->sees("OUT OF OFFICE"));
    }

    // Doors are numbered from 1 to door_count.
    void tap_door(int door) { game->tap_on(door_spec(door).image); }
};

TEST_F(ReceptionTest, OnlyThePatientsOwnDoorOpensOnEveryScreenShape) {
    // The shapes run from tall to squat: height over width is about 1.78, 1.5 and 1.33. Naming the
    // type in the first entry is enough for the others.
    for (const ScreenSize screen : {ScreenSize{640, 1136}, {640, 960}, {1536, 2048}}) {
        options.host.screen = screen;
        for (int door = 1; door <= door_count; ++door) {
            launch();
            game->context.session.suggestions = {door};
            // The absent doctor is put behind another door, 2 for door 1 and otherwise 1, so that
            // the wanted door leads to its minigame and not to the popup.
            game->context.session.vacation_suggestions = {door == 1 ? 2 : 1};
            revisit();
            ASSERT_EQ(wanted_door(), door);

            // Picks the next door round the circle: door 1 gives 2, and the last door wraps to 1.
            // In those two cases the wrong door is also the closed one.
            tap_door(door % door_count + 1);
            game->wait(500ms);
            EXPECT_EQ(game->scene(), "scene_reception");

            // The finger stays down: the door's focus must go with its scene.
            game->down(game->middle_of(door_spec(door).image));
            EXPECT_TRUE(game->is_playing("door_open"));
            EXPECT_TRUE(game->wait_for_scene(door_spec(door).minigame, 1s));
            EXPECT_EQ(game->engine.stage.focus(), nullptr);
        }
    }
}

TEST_F(ReceptionTest, BubbleOpensTheDoorAndEndsTheBackKey) {
    launch();
    // The door is read before the tap, while the patient still stands there asking.
    const int door = wanted_door();
    game->tap_on("bubble.png");
    // In the reception this key leads to the menu, but here the bubble has already chosen the
    // door, so the minigame must still come.
    game->back();
    EXPECT_TRUE(game->wait_for_scene(door_spec(door).minigame, 1s));
}

TEST_F(ReceptionTest, HomeAndBackLeadToTheMenuAndLeaveNothingBehind) {
    launch("menu").wait(1s);
    // The census is taken after the menu has had a second to settle, and each return gets the same
    // second before it is compared.
    const Census at_first = game->engine.census();
    for (const bool by_key : {false, true}) {
        game->tap_on("button_play.png");
        ASSERT_TRUE(game->wait_for_scene("scene_reception"));
        // Long enough for an idle animation to have run, so that its leftovers would show in the
        // census too.
        game->wait(12s);
        by_key ? game->back() : game->tap_on("home_button.png");
        ASSERT_TRUE(game->wait_for_scene("menu", 1s));
        game->wait(1s);
        EXPECT_EQ(game->engine.census(), at_first);
    }
}

// The reception's first patient is drawn as the reception is approached, so that the change reads
// that child's body alone; and that child is the one who arrives.
TEST_F(ReceptionTest, TheChildDrawnAsTheReceptionIsApproachedIsTheOneWhoArrives) {
    launch();
    for (int visit = 0; visit < 4; ++visit) {
        game->context.go_to("minigame_bee");
        ASSERT_TRUE(game->wait_for_scene("minigame_bee"));
        // The last visit must have used up its drawn patient, or the approach below would prove
        // nothing.
        ASSERT_FALSE(clinic->arriving);
        game->engine.scenes.approach("scene_reception");
        ASSERT_TRUE(clinic->arriving);
        // A copy is kept, because the arrival empties the field.
        const PatientLook drawn = *clinic->arriving;
        game->wait(300ms);
        game->context.go_to("scene_reception");
        ASSERT_TRUE(game->wait_for_scene("scene_reception"));
        EXPECT_EQ(clinic->Patient, drawn);
    }
}

TEST_F(ReceptionTest, EachDeskPropSounds) {
    // Dates the last gift at the start of the host's clock. Less than a day has then passed, so no
    // present stands on the desk during this test.
    write("options.data", "gift_last_show_date<=>" + std::to_string(options.host.epoch) + "~");
    launch();
    for (const auto& [picture, sound] : {std::pair{"phone_2.png", "rec_phone"},
                                         {"paper.png", "rec_journal"},
                                         {"pen_2.png", "rec_pen"},
                                         {"plant.png", "rec_plant"},
                                         {"journal.png", "rec_book"}}) {
        game->tap_on(picture);
        EXPECT_TRUE(game->is_playing(sound)) << picture;
    }
}

TEST_F(ReceptionTest, GiftGivesThreeStarsOnceADayAndHoldsTheExitsMeanwhile) {
    launch();
    // The player starts with 10 stars, and the gift brings them to 13. The file runs ahead of the
    // screen: after one second 11 is saved while 10 is still shown, since the number changes when
    // the star lands.
    const int door = wanted_door();
    EXPECT_TRUE(game->sees("10"));
    game->tap_on("present_2f.png");
    game->wait(1s);
    EXPECT_EQ(game->saved_stars(), 11);
    EXPECT_TRUE(game->sees("10")) << "the star has not landed yet";
    // Both exits are tried while the stars are in flight; five seconds later the scene must be the
    // same.
    tap_door(door);
    game->tap_on("home_button.png");
    game->wait(5s);
    EXPECT_EQ(game->scene(), "scene_reception");
    EXPECT_TRUE(game->sees("13"));

    // A second tap on the present must add nothing, which the relaunch confirms by reading 13 back
    // from the file.
    game->tap_on("present_2f.png");
    game->wait(6s);
    EXPECT_TRUE(launch().sees("13"));
    // 23 hours fall short of the day, and one more completes it.
    revisit(23h);
    EXPECT_FALSE(game->sees("present_2f.png"));
    revisit(1h);
    EXPECT_TRUE(game->sees("present_2f.png"));
}

TEST_F(ReceptionTest, PayingThreeStarsEntersTheRoomOnce) {
    open_popup(3);
    const int door = closed_door();
    // The position is kept because the button is pressed again below, when it may no longer be
    // found by its picture.
    const Vec2 button = game->middle_of("unlock_buttom.png");
    game->down(button);
    game->wait(1s);
    EXPECT_EQ(game->saved_stars(), 3) << "nothing happens until the finger lifts";
    game->up();
    // Waits for the saved count to reach 0, so that the back key and the second tap come after the
    // payment. Neither may stop the minigame from opening.
    ASSERT_TRUE(game->wait_until([&] { return game->saved_stars() == 0; }, 1s));
    game->back();
    game->tap(button);
    EXPECT_TRUE(game->wait_for_scene(door_spec(door).minigame, 1s));
    EXPECT_EQ(game->saved_stars(), 0);
}

TEST_F(ReceptionTest, TooFewStarsOnlyCloseThePopup) {
    // Two stars are one short of the price, which makes this the nearest failing case.
    open_popup(2);
    game->tap_on("home_button.png");  // under the dimming
    game->tap_on("unlock_buttom.png");
    game->wait(1s);
    EXPECT_FALSE(game->find("OUT OF OFFICE"));
    EXPECT_EQ(game->saved_stars(), 2);
    EXPECT_EQ(wanted_door(), closed_door());
    // The menu is reached only now, which shows that the earlier tap on the home button did not
    // get through.
    game->back();
    EXPECT_TRUE(game->wait_for_scene("menu", 1s));
}

TEST_F(ReceptionTest, ClosingThePopupBringsAPatientForAnotherRoom) {
    for (const bool by_key : {false, true}) {
        // Each pass launches afresh, so the second way of closing does not depend on the first.
        open_popup(10);
        by_key ? game->back() : game->tap_on("button_x_exit.png");
        game->wait(1s);
        // Nothing answers while the patients walk.
        game->back();
        for (int door = 1; door <= door_count; ++door) tap_door(door);

        const int door = wanted_door();
        EXPECT_NE(door, closed_door());
        // The queue held the closed door alone. That entry is spent, and the replacement leaves no
        // new one in the file.
        EXPECT_THAT(game->saved("session.dat").at("suggestions"), IsEmpty());
        tap_door(door);
        EXPECT_TRUE(game->wait_for_scene(door_spec(door).minigame, 1s));
        EXPECT_EQ(game->saved_stars(), 10);
    }
}

TEST_F(ReceptionTest, IdlesAndThePatientsOwnDoorGoOnWithoutTheBubble) {
    ask_for_closed_door(10);
    // Without a bubble, both the idle animation and the door must cope with its absence.
    for (SpeechBubble* bubble : find_nodes<SpeechBubble>(game->engine.stage.root)) {
        bubble->destroy();
    }
    game->wait(10s);  // an idle animation, which would bounce the bubble
    tap_door(closed_door());
    game->wait(1500ms);
    EXPECT_TRUE(game->sees("OUT OF OFFICE"));
}

// The reception's clock advances the newcomer by the whole of the walks in its first frame.
TEST_F(ReceptionTest, APatientWhoReplacesOneSentAwayGreetsAloud) {
    open_popup(10);
    game->tap_on("button_x_exit.png");
    // The vanished bubble marks the old patient's leaving; listening starts there, so the sounds
    // caught belong to the change of patients.
    ASSERT_TRUE(game->wait_until([this] { return !game->find("bubble.png"); }, 2s));
    EXPECT_THAT(animation_sounds_during(2500ms), testing::Not(IsEmpty()));
}

TEST_F(ReceptionTest, OutOfOfficeMarkStaysADayAndThenMovesOnAtEveryVisit) {
    launch();
    // The closed door is the last of this list. With 2, 3, 1 it would be 1 for the first day, then
    // 3, then 2.
    const std::vector<int> list = game->saved("session.dat").at("vacation_suggestions");
    EXPECT_THAT(list, testing::UnorderedElementsAre(1, 2, 3));
    revisit(23h);
    // A restart within the day must neither move the mark on nor lose the list.
    launch();
    EXPECT_EQ(closed_door(), list[2]);
    revisit(1h);
    EXPECT_EQ(closed_door(), list[1]);
    // No time passes here: once the day is over, each visit moves the mark.
    revisit();
    EXPECT_EQ(closed_door(), list[0]);

    // The list is now used up, so a fresh one of three is drawn and a new day begins for its door.
    revisit();
    const int refilled = closed_door();
    EXPECT_EQ(game->context.session.vacation_suggestions.size(), 3);
    revisit(23h);
    EXPECT_EQ(closed_door(), refilled);
}

TEST_F(ReceptionTest, QueueSurvivesRestartsWhoseFirstPatientAlwaysFindsADoctor) {
    launch();
    const auto queue = game->saved("session.dat").at("suggestions");
    EXPECT_THAT(queue, testing::UnorderedElementsAre(1, 2, 3, 4));
    // The option itself is the loop variable, so six launches run with seeds 2 to 7. The queue
    // stays the same under each, hence it is read from the file and not drawn again.
    for (options.host.seed = 2; options.host.seed < 8; ++options.host.seed) {
        launch();
        EXPECT_THAT(wanted_door(), AllOf(testing::Ne(4), testing::Ne(closed_door())));
        EXPECT_EQ(game->saved("session.dat").at("suggestions"), queue);
    }

    const int out = closed_door();
    // Visits take from the end: the first gets the closed door. The next entry from the end is
    // that door again, so it is passed over for 4.
    game->context.session.suggestions = {4, out, out};
    revisit();
    EXPECT_EQ(wanted_door(), out);
    revisit();
    EXPECT_EQ(wanted_door(), 4) << "not the closed door twice in a row";
}

TEST_F(ReceptionTest, DamagedFilesCountAsAbsent) {
    // Of the queue only 2 survives, as 7 is no door and "x" no number. Neither 4 nor 0 may be a
    // closed door, so that list is drawn anew.
    write("session.dat", R"({"suggestions": [7, "x", 2], "vacation_suggestions": [4, 0]})");
    write("last_vac.dat", "last_update<=>soon~");
    // A date that cannot be read counts as no gift yet, so the present is there.
    write("options.data", "gift_last_show_date<=>never~");
    launch();
    EXPECT_THAT(game->context.session.suggestions, ElementsAre(2));
    EXPECT_THAT(closed_door(), testing::AnyOf(1, 2, 3));
    EXPECT_TRUE(game->sees("present_2f.png"));
}

TEST_F(ReceptionTest, ReturningAsksForAnAdUnlessTheRateDialogIsDue) {
    launch("menu").tap_on("button_play.png");
    ASSERT_TRUE(game->wait_for_scene("scene_reception"));
    revisit();
    EXPECT_THAT(ads->hooks, ElementsAre("play_button", "change_scene"));

    // Eleven minutes away bring the dialog the first time. After answer 2 an hour is not enough to
    // bring it back, but a day is.
    for (const Duration away : {Duration(11min), Duration(24h)}) {
        ads->hooks.clear();
        revisit(away);
        ASSERT_NE(game->engine.alerts.open(), nullptr);
        EXPECT_THAT(ads->hooks, IsEmpty());
        game->engine.alerts.answer(2);
        revisit(1h);
        EXPECT_EQ(game->engine.alerts.open(), nullptr);
    }
}

}  // namespace
}  // namespace dovrana
