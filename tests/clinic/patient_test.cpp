/*
 * Checks how a patient looks, moves and sounds, for both bodies. The tests change a patient, call
 * update, often with 0 to apply the change without passing time, and then compare captured
 * pictures, the pieces of a skin or the positions of bones. Where timers or frames matter, wait
 * runs the engine instead, and a test that needs the patient animated meanwhile has to call update
 * from a frame handler itself.
 */
#include "clinic/patient_thorns.hpp"
#include "support/patient_fixture.hpp"
#include "support/skips.hpp"

namespace dovrana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Leaves out differences that may come from the renderer's rounding.
int changed_pixels(const Bitmap& a, const Bitmap& b) {
    int count = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i];
        const Pixel q = b.pixels[i];
        // The largest difference among the three channels decides: 100 against 108 is ignored, 100
        // against 109 counts. The pictures must be of one size, as b is read at the indexes of a.
        count += std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 8;
    }
    return count;
}

class PatientTest : public PatientFixture {};
INSTANTIATE_TEST_SUITE_P(Bodies, PatientTest, testing::Values("boy", "girl"));

TEST_P(PatientTest, EachFadeChangesThePictureOfItsDisease) {
    SKIP_UNLESS_DRAWING();
    using enum Disease;
    struct Case {
        Disease disease;
        void (Patient::*fade)(float);
        std::vector<std::string> vanishing;  // the skins that it fades whole
        const char* ointment = nullptr;
    };
    const Case cases[] = {
        {pollen_allergy, &Patient::set_pollen_stain_alpha, {"pollen"}},
        {pollen_allergy, &Patient::set_pollen_rash_alpha, {"red_rash", "cream_1"}, "cream_1"},
        {pollen_allergy, &Patient::set_pollen_rash_alpha, {"cream_2"}, "cream_2"},
        {seasick, &Patient::set_seasick_rash_alpha, {"red_rash", "balm_1"}, "balm_1"},
        {seasick, &Patient::set_seasick_rash_alpha, {"balm_2"}, "balm_2"},
        {seasick, &Patient::setSickAlpha},
        {bee_allergy, &Patient::setSickAlpha},
        {peanut_allergy, &Patient::setStainAlpha, {"stains_1", "stains_2", "stains_3"}},
        {peanut_allergy, &Patient::setFoodAlpha, {"food"}},
        {peanut_allergy, &Patient::setRedEyeAlpha, {"eye_bg_red"}},
        {peanut_allergy, &Patient::set_peanut_rash_alpha, {"red_rash"}}};
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Patient& patient = add_patient(test.disease);
        // Has to be on before the first picture, or its appearance would count as the effect of
        // the fade.
        if (test.ointment) patient.addSkin(test.ointment);
        patient.update(0);
        Bitmap before = engine.capture();
        for (const float alpha : {0.5f, 0.0f}) {
            (patient.*test.fade)(alpha);
            patient.update(0);
            const Bitmap picture = engine.capture();
            // The exchange keeps each picture for the next round, so full is compared with 0.5 and
            // then 0.5 with 0. A fade that is already complete at 0.5 fails the second comparison.
            EXPECT_GT(changed_pixels(picture, std::exchange(before, picture)), 50) << alpha;
        }
        // Fades that list no skins are judged by the picture alone.
        for (const auto& skin : test.vanishing) {
            for (const Sighting& piece : pieces(patient, skin)) EXPECT_EQ(piece.alpha, 0) << skin;
        }
        // The next case's pictures must not contain this patient.
        patient.destroy();
    }
}

TEST_P(PatientTest, CuredSkinsGoAndLeaveTheHealthyChild) {
    SKIP_UNLESS_DRAWING();
    Patient& healthy = add_patient();
    // The reference picture is of a child with no disease and the sick look faded out.
    healthy.setSickAlpha(0);
    const Bitmap wanted = engine.capture();
    healthy.destroy();

    Patient& patient = add_patient(Disease::peanut_allergy);
    // Food and stains are faded to nothing but stay on as skins, while the rash and the red eyes
    // are removed; both ways must leave no trace.
    patient.setFoodAlpha(0);
    patient.setStainAlpha(0);
    EXPECT_TRUE(patient.removeSkin("red_rash"));
    EXPECT_TRUE(patient.removeSkin("eye_bg_red"));
    // The red eyes took the place of the normal ones, which have to be put back by hand.
    patient.addSkin("eye_bg_normal");
    patient.update(0);
    EXPECT_EQ(changed_pixels(engine.capture(), wanted), 0);
}

TEST_P(PatientTest, AStungChildWearsExactlyItsThreeThorns) {
    EXPECT_THAT(add_patient().thorns, IsEmpty());
    // Repeated so that the rule is checked for whatever thorns each child gets.
    for (int i = 0; i < 20; ++i) {
        const Patient& patient = add_patient(Disease::bee_allergy);
        EXPECT_EQ(patient.thorns.size(), 3U);
        for (const ThornPlace& place : thorn_places) {
            // A worn thorn must show as many pieces as its count in the set, and one that is not
            // worn must show none. The wound below is held to the same count, so it comes and goes
            // with its thorn.
            EXPECT_EQ(pieces(patient, place.skin).size(), patient.thorns.count(place.skin));
            EXPECT_EQ(pieces(patient, place.wound_skin()).size(), patient.thorns.count(place.skin));
        }
    }
}

TEST_P(PatientTest, WoundsFadeSideBySideAndEndWithThePatient) {
    const std::size_t timers = engine.census().timers;
    Patient& patient = add_patient(Disease::bee_allergy);
    // Two fades run at the same time, and an id that belongs to no thorn must do no harm.
    for (const auto* id : {"l1", "r3", "nowhere"}) {
        patient.fade_thorn(id);
        patient.fade_thorn_wound(id);
    }
    // No time has passed yet: the thorn itself goes at once, while its wound takes time.
    EXPECT_EQ(patient.skeleton.temp_alpha("thorn_l_arm_1", "l_a_thorn_1"), 0);
    wait(500ms);
    // Half gone after 500 ms, with a tolerance for the length of a frame.
    EXPECT_NEAR(patient.skeleton.temp_alpha("red_thorn_l_arm_1", "l_a_red_thorn_1"), 0.5, 0.03);
    EXPECT_EQ(patient.skeleton.temp_alpha("red_thorn_r_leg_up_1", "thorn"), 0);
    patient.destroy();
    // The patient was destroyed in the middle of a fade, so a timer left behind would show up in
    // this count.
    EXPECT_EQ(engine.census().timers, timers);
}

TEST_P(PatientTest, PupilsMoveTowardATargetOnEverySideAndComeBack) {
    Patient& patient = add_patient();
    patient.setAnimation("idle_sad_2", true);
    const auto pupil = [&](const char* bone) {
        patient.update(0);
        return patient.skeleton.bone_position(bone);
    };
    for (const auto& [bone, eye] :
         {std::pair{"pupil_l", Vec2{-20, -270}}, {"pupil_r", {20, -270}}}) {
        const Vec2 rest = pupil(bone);
        // Pairs of a target's offset from the eye and the pupil's expected shift. A target 100
        // away moves the pupil by 4, its limit here, and one that is 2 away moves it by just 2.
        const std::pair<Vec2, Vec2> glances[] = {{{100, 0}, {4, 0}}, {{-100, 0}, {-4, 0}},
                                                 {{0, 100}, {0, 4}}, {{0, -100}, {0, -4}},
                                                 {{2, 0}, {2, 0}},   {{0, 0}, {0, 0}}};
        for (const auto& [target, shift] : glances) {
            patient.set_follow_eyes(true);
            patient.eyes_target = engine.stage.root.new_group(feet + eye + target);
            EXPECT_LT(distance(pupil(bone), rest + shift), 0.05) << target.x << " " << target.y;

            patient.eyes_target->destroy();
            // With the target gone the pupil holds its last glance; switching the following off is
            // what brings it back.
            EXPECT_LT(distance(pupil(bone), rest + shift), 0.05);
            patient.set_follow_eyes(false);
            EXPECT_LT(distance(pupil(bone), rest), 0.05);
        }
    }
}

TEST_P(PatientTest, TheHookHearsEachLoopAndMayDestroyThePatient) {
    Patient& patient = add_patient();
    std::vector<std::string> heard;
    patient.callback_anim = [&](const std::string& name) {
        heard.push_back(name);
        // Destroys the patient from inside its own update, which must survive that. The list then
        // stays at three names although the wait goes on.
        if (heard.size() == 3) patient.destroy();
    };
    patient.setAnimation("respirator", true);
    // The fixture does not animate the patient, so the loops come from this handler.
    patient.on_frame([&] { patient.update(to_seconds(engine.clock.step())); });
    wait(10s);
    EXPECT_THAT(heard, ElementsAre("respirator", "respirator", "respirator"));
    EXPECT_THAT(system.errors, testing::Not(testing::Contains(testing::HasSubstr("unhandled"))));
}

TEST_P(PatientTest, EventsAreHeardAfterALongFirstUpdateAndSilentUnderAPopup) {
    Patient& patient = add_patient();
    patient.setAnimation("respirator", true);
    // One step over many loops: the sound belonging to the moment reached must still be heard.
    patient.update(600.5f);
    EXPECT_TRUE(is_playing("respirator_breathe_60")) << "the breath that it shows";
    // Silences that breath, so that the checks below can hear only a new one.
    context.sounds.stop();

    patient.popup_active = true;
    // Two seconds pass under the popup. The half second after it must be silent too, so events
    // passed meanwhile are not made up for.
    for (int i = 0; i < 4; ++i) patient.update(0.5f);
    patient.popup_active = false;
    patient.update(0.5f);
    EXPECT_FALSE(is_playing("respirator_breathe_60"));

    // Another 1.5 seconds bring the next breath, which shows that the popup did not mute the
    // patient for good.
    for (int i = 0; i < 3; ++i) patient.update(0.5f);
    EXPECT_TRUE(is_playing("respirator_breathe_60"));
}

}  // namespace
}  // namespace dovrana
