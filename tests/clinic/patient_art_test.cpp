// What the scenes count on in the baked skeletons.

#include "clinic/patient_thorns.hpp"
#include "support/patient_fixture.hpp"

#include <sstream>

namespace dovrana {
namespace {

/// The words of a text, where "name:3" stands for "name1" to "name3".
std::vector<std::string> names(const std::string& text) {
    std::vector<std::string> all;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        const auto colon = word.find(':');
        if (colon == std::string::npos) all.push_back(word);
        // Counts in characters from '1' to the word's last one, so the number must be a single
        // digit: "hair_:6" gives hair_1 to hair_6. A word without a colon was added above and
        // skips this loop.
        for (char n = '1'; colon != std::string::npos && n <= word.back(); ++n) {
            all.push_back(word.substr(0, colon) + n);
        }
    }
    return all;
}

// Gives each test one patient without a disease, in the body named by the parameter. The tests
// share no state, but within one test skins and the current animation stay on the patient from one
// step to the next.
class PatientArtTest : public PatientFixture {
public:
    Patient& patient = add_patient();
    // Refers into the patient, so it has to be declared after it.
    const SkeletonData& data = patient.skeleton.data();

    /// Where each bone is at the start of an animation, or at its end.
    std::vector<Vec2> joints(const std::string& animation, bool at_end) {
        patient.setAnimation(animation);
        // One step of 60 seconds stands for the end of the animation, and a step of 0 poses its
        // start.
        patient.update(at_end ? 60 : 0);
        std::vector<Vec2> places;
        for (const BoneData& bone : data.bones) {
            // Lids may differ between two animations without counting as a jump.
            if (bone.name.starts_with("lid_")) continue;
            places.push_back(patient.skeleton.bone_position(bone.name));
        }
        return places;
    }

    // The farthest that a compared bone moves when one animation follows another. Both lists
    // follow the order of the skeleton's bones and skip the same ones, so an index means the same
    // bone in each.
    float jump(const std::string& from, const std::string& to) {
        const auto before = joints(from, true);
        const auto after = joints(to, false);
        float farthest = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            farthest = std::max(farthest, distance(before[i], after[i]));
        }
        return farthest;
    }
};
INSTANTIATE_TEST_SUITE_P(Bodies, PatientArtTest, testing::Values("boy", "girl"));

TEST_P(PatientArtTest, EverySkinShowsSomething) {
    for (const auto& skin :
         names("eye_bg_normal eye_bg_red bottom_:6 hair_:6 top_:6 pupil_:4 glasses "
               "red_rash food stains_:3 pollen cream_:2 balm_:2 " +
               patient.params.additional)) {
        // Skins pile up over the loop, as none is removed, so the check asks for the pieces of the
        // new one alone.
        patient.addSkin(skin);
        patient.update(0);
        EXPECT_FALSE(pieces(patient, skin).empty()) << skin;
    }
}

TEST_P(PatientArtTest, EveryAnimationIsThereKeysThePupilsAndNamesItsOwnSounds) {
    for (
        const auto& name : names(
            "idle_sad_:2 idle_happy_:2 hello_sad_:4 random_sad_:8 no losing_:3 winning_:5 tweezers "
            "respirator_start respirator respirator_end eye_drop_l_start eye_drop_l eye_drop_l_end "
            "eye_drop_l_to_r eye_drop_r eye_drop_r_end eye_drop_r_to_l spray_l_start spray_l "
            "spray_l_end spray_l_to_r spray_r_start spray_r spray_r_end spray_r_to_l "
            "spreading_start spreading_:2 spreading_end pump_start pump pump_waiting pump_end "
            "pump_nose pump_nose2 deep_breathing_:2 deep_breathing_nose_:2 random_nose_:2 "
            "eating_1 eating_a")) {
        SCOPED_TRACE(name);
        const Animation& animation = data.animation(name);
        // The bones are matched by index and not by name, so a skeleton with its bones in another
        // order needs other numbers here.
        const auto moves_a_pupil = [](const Curve& curve) {
            return (curve.bone == 16 || curve.bone == 17) &&
                   (curve.property == &BonePose::x || curve.property == &BonePose::y);
        };
        // Two bones with a curve for x and one for y make 4; a missing or a doubled curve fails.
        EXPECT_EQ(std::count_if(animation.curves.begin(), animation.curves.end(), moves_a_pupil),
                  4);
        for (const AnimationEvent& event : animation.events) {
            // Apart from "tissue", an event starts with the first letter of its body, "b" for the
            // boy and "g" for the girl, so an event of the other body is caught here.
            EXPECT_TRUE(event.name == "tissue" || event.name[0] == GetParam()[0]) << event.name;
            EXPECT_FALSE(event_sounds(context.sounds.sounds_def, event.name).empty()) << event.name;
        }
    }
}

TEST_P(PatientArtTest, AnimationsStartWhereThoseBeforeThemEnd) {
    // Each name is checked against the one before it, and a name given twice checks that the
    // animation joins its own start. The sad and the happy animations are separate chains because
    // no step from one to the other is checked.
    for (const auto& chain :
         {"idle_sad_2 idle_sad_2 hello_sad_:4 random_sad_:8 no deep_breathing_:2 random_nose_:2 "
          "deep_breathing_nose_:2 tweezers tweezers idle_sad_1 respirator_start respirator "
          "respirator respirator_end pump_start pump_waiting pump_waiting pump pump pump_end "
          "eye_drop_l_start eye_drop_l eye_drop_l eye_drop_l_to_r eye_drop_r eye_drop_r_to_l "
          "eye_drop_l_end spray_l_start spray_l spray_l spray_l_to_r spray_r spray_r_to_l "
          "spray_l_end spray_r_start spray_r_end spreading_start spreading_:2 spreading_end "
          "losing_2 idle_sad_1",
          "idle_happy_2 winning_:5 idle_happy_:2"}) {
        const auto order = names(chain);
        for (std::size_t i = 1; i < order.size(); ++i) {
            // The limit is a tenth of a unit for the bone that moves most, so one stray joint is
            // enough to fail a pair.
            EXPECT_LT(jump(order[i - 1], order[i]), 0.1) << order[i - 1] << ", " << order[i];
        }
    }
}

TEST_P(PatientArtTest, TheFaceStaysWhereTheToolsGo) {
    struct Case {
        const char* animations;
        const char* bone;
        Rect zone;
    };
    // A zone is given by two opposite corners, with negative y above the feet: the mouth has to
    // stay in a box 10 wide and 15 high.
    const Case cases[] = {
        {"respirator pump pump_waiting eating_1 eating_a", "mouth", {-5, -250, 5, -235}},
        {"pump_nose pump_nose2", "nose", {-10, -264, 10, -240}},
        {"eye_drop_l", "pupil_l", {-27, -291, -7, -270}},
        {"eye_drop_r", "pupil_r", {3, -291, 20, -270}}};
    for (const auto& [animations, bone, zone] : cases) {
        for (const auto& name : names(animations)) {
            patient.setAnimation(name, true);
            // Sixty steps of 0.05 make 3 seconds of the looping animation, checked at each step
            // and not just at its ends.
            for (int i = 0; i < 60; ++i) {
                patient.update(0.05f);
                const Vec2 at = patient.skeleton.bone_position(bone);
                ASSERT_TRUE(zone.contains(at)) << name << ": " << at.x << ", " << at.y;
            }
        }
    }
}

// A wound is drawn around its thorn's foot.
TEST_P(PatientArtTest, ThornsStayInTheBoxesOfTheTweezers) {
    // Keyed by the id of the place. A lookup with at() throws for an unknown id, so a new thorn
    // place needs a box here too.
    const std::map<std::string_view, Rect> boxes{
        {"l1", {-34, -165, -29, -160}}, {"l2", {-32, -143, -27, -138}},
        {"l3", {-19, -85, -14, -80}},   {"l4", {-14, -72, -9, -67}},
        {"l5", {-20, -58, -15, -53}},   {"l6", {-13, -48, -8, -43}},
        {"r1", {24, -169, 29, -164}},   {"r2", {23, -146, 27, -141}},
        {"r3", {6, -89, 11, -84}},      {"r4", {10, -70, 15, -65}},
        {"r5", {3, -59, 8, -54}},       {"r6", {11, -48, 16, -43}}};
    // At the origin, the positions of the pieces can be compared directly with the boxes.
    patient.move_to({});
    for (const ThornPlace& place : thorn_places) {
        patient.addSkin(place.skin);
        patient.addSkin(place.wound_skin());
        for (const auto* animation : {"idle_sad_2", "tweezers"}) {
            patient.setAnimation(animation, true);
            for (int i = 0; i < 30; ++i) {
                patient.update(0.1f);
                // Throws, and so fails the test, if the skin shows no piece at this moment.
                const Sighting wound = pieces(patient, place.wound_skin()).at(0);
                const Sighting thorn = pieces(patient, place.skin).at(0);
                ASSERT_EQ(wound.name, place.wound);
                ASSERT_EQ(thorn.name, place.thorn);
                ASSERT_TRUE(boxes.at(place.id).contains(wound.position)) << place.id << animation;
                // The wound's position marks the thorn's foot, so the thorn's picture has to cover
                // it in each pose.
                ASSERT_TRUE(thorn.bounds.contains(wound.position)) << place.id;
            }
        }
    }
}

}  // namespace
}  // namespace dovrana
