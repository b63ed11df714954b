/*
 * Exercises skeletal dolls from end to end: small JSON texts are written out as files, loaded
 * through the engine's skeleton cache, animated, and compared with positions, names and reports
 * worked out by hand. The fixture holds one doll and an animation state whose callbacks append to
 * a log; a step advances the state, poses the doll and hands back what was logged. The loading
 * tests compare a read in steps with a read at once through a textual dump of the data, and check
 * that a refusal names the file at fault.
 */
#include "engine/skeleton/skeleton.hpp"

#include "engine/skeleton/animation_state.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <set>

namespace dovrana {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::ThrowsMessage;

// A region is a page index, then a position and a size in pixels: 2 + 4 = 6 fits the 8-pixel page
// that add_doll writes, whereas 6 + 4 = 10 in BrokenFilesAreRefusedByName does not.
constexpr auto atlas_file = R"({"pages": ["doll.png"], "regions": {"white": [0, 2, 2, 4, 4]}})";

// Curve keys run in threes of time, value and slope; a vertex of the hand lists shares of bone
// index, x, y and weight, so its third one is half root at (40, 60) and half arm at (0, -20). The
// numbers expected below derive from this text and from the scale of 0.5 in add_doll, so a change
// here must be carried through to them.
constexpr auto skeleton_file = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 40, "y": 80}],
  "slots": [{"name": "body", "bone": "root", "attachment": "cloth"},
            {"name": "hand", "bone": "arm", "attachment": "cloth"},
            {"name": "face", "bone": "root"}],
  "skins": {
    "default": {"face": {"smile": {"region": "white", "width": 4, "height": 4}}},
    "red": {
      "body": {"cloth": {"region": "white", "width": 40, "height": 40, "color": [1, 0, 0]}},
      "hand": {"cloth": {"region": "white", "uvs": [0, 0, 1, 0, 0, 1], "triangles": [0, 1, 2],
                         "vertices": [[[1, 0, 0, 1]], [[1, 20, 0, 1]],
                                      [[0, 40, 60, 0.5], [1, 0, -20, 0.5]]]}}},
    "blue": {"body": {"cloth": {"region": "white", "width": 40, "height": 40}},
             "face": {"smile": {"region": "white", "width": 8, "height": 8}}}},
  "animations": {
    "reach": {"duration": 1, "bones": {"arm": {"x": [0, 0, 0, 1, 100, 0]}},
              "slots": {"face": [[0, null], [0.5, "smile"]]},
              "events": [[0, "off"], [1, "there", "loud"]]},
    "turn": {"duration": 0.5, "bones": {"arm": {"x": [0, 0, 0], "rotation": [0, 90, 0]}}}}})";

template <class... Texts>
auto is_refused_naming(Texts... texts) {
    // The matcher calls what it is given, so callers pass a lambda. Any type derived from
    // std::exception will do, but its message must contain all the texts.
    return ThrowsMessage<std::exception>(AllOf(HasSubstr(texts)...));
}

class SkeletonTest : public EngineTest {
public:
    Skeleton& add_doll(const std::string& name, const std::string& skeleton = skeleton_file,
                       const std::string& atlas = atlas_file) {
        // The files must be in place before the load below. A name that has loaded before yields
        // the same data again, which the twin relies on; a refused file throws before any node is
        // added to root.
        write_image("doll.png", 8, 8, colors::white);
        write_file(name + ".json", skeleton);
        write_file(name + ".atlas", atlas);
        auto& made =
            root.add<Skeleton>(engine.skeletons.load(name + ".json", name + ".atlas"), 0.5f);
        made.move_to({100, 200});
        // Turns the skeleton's upward y into the stage's downward one: the arm's y of 80, halved
        // to 40, lands at 200 - 40 = 160.
        made.flip_y = true;
        return made;
    }

    // Start, end and done lines contain a space, while an event is its name and value run
    // together, as in "thereloud". ALongStepSoundsWhatItShowsOnce tells them apart by that space.
    SkeletonTest() {
        state.on_start = [this](int, const Animation& it) { log.push_back("start " + it.name); };
        state.on_end = [this](int, const Animation& it) { log.push_back("end " + it.name); };
        state.on_complete = [this](int, const Animation& it) { log.push_back("done " + it.name); };
        state.on_event = [this](int, const AnimationEvent& it) {
            log.push_back(it.name + it.value);
        };
    }

    /// What was reported since the last step.
    std::vector<std::string> step(float dt) {
        // The order counts: apply poses the bones for the time that update has reached, and the
        // world transform is then computed from that pose. A step of 0 just brings the doll up to
        // date.
        state.update(dt);
        state.apply(doll);
        doll.update_world_transform();
        return std::exchange(log, {});
    }

    // Lists the visible pieces as skin and name, in slot order. It leaves the animation state
    // alone, so no time passes.
    std::vector<std::string> shown() {
        doll.update_world_transform();
        std::vector<Sighting> sightings;
        doll.look(1, sightings);
        std::vector<std::string> names;
        names.reserve(sightings.size());
        for (const Sighting& piece : sightings) names.push_back(piece.skin + " " + piece.name);
        return names;
    }

    // These initializers run in the order of declaration, and each of the first three needs the
    // one before: the mixes take the doll's data and the state takes the mixes. The callbacks are
    // set in the constructor's body, when the log already exists.
    Skeleton& doll = add_doll("doll");
    AnimationStateData mixes{doll.data()};
    AnimationState state{mixes};
    std::vector<std::string> log;
};

TEST_F(SkeletonTest, SkinsLayerAndVanishWholePastAnEmptySlot) {
    // Blue has no cloth for the hand, so red's stays there while the body takes the blue one: a
    // later skin replaces only what it has itself.
    doll.set_skin("red");
    doll.set_skin("blue");
    doll.set_attachment("face", "smile");
    EXPECT_THAT(shown(), ElementsAre("blue cloth", "red cloth", "blue smile"));

    // Red has no smile, so the name now resolves to the default skin's, even though blue is still
    // worn, as its successful removal below shows.
    doll.set_skin("red");
    doll.set_attachment("face", "smile");
    EXPECT_THAT(shown(), ElementsAre("red cloth", "red cloth", "default smile"));

    EXPECT_FALSE(doll.remove_skin("green"));
    EXPECT_TRUE(doll.remove_skin("blue"));
    EXPECT_TRUE(doll.remove_skin("red"));
    // Both cloths go with their skins. The smile stays because it belongs to the default skin,
    // which was not removed.
    EXPECT_THAT(shown(), ElementsAre("default smile"));
}

TEST_F(SkeletonTest, MeshesFollowTheirBonesByWeightAndTakeTouches) {
    doll.set_skin("red");
    state.set_animation(0, "turn");
    step(0);
    // Worked from the setup: the arm sits at (20, 40) and is turned by 90 degrees. Its vertices
    // land at (20, 40), at (20, 50), and at the mean of root's (20, 30) and the arm's (30, 40),
    // which is (25, 35). From the doll's place at (100, 200) with y flipped, that spans 120 to 125
    // across and 150 to 165 down.
    const Rect hand = find("cloth")->bounds;
    EXPECT_NEAR(hand.left, 120, 0.01);
    EXPECT_NEAR(hand.top, 150, 0.01);
    EXPECT_NEAR(hand.right, 125, 0.01);
    EXPECT_NEAR(hand.bottom, 165, 0.01);

    int touches = 0;
    // A tap also delivers its end, so only the beginnings are counted.
    doll.on_touch(doll, [&](const Touch& touch) { touches += touch.phase == TouchPhase::began; });
    tap({122, 160});
    tap({95, 160});  // between the pieces
    EXPECT_EQ(touches, 1);

    // Mirrored about the doll's x of 100, the hand's nearest edge, 20 to the right, becomes its
    // right edge at 100 - 20 = 80. The bounds change only once the transform is recomputed.
    doll.flip_x = true;
    step(0);
    EXPECT_NEAR(find("cloth")->bounds.right, 80, 0.01);
}

TEST_F(SkeletonTest, AnAlphaIsOneSkeletonsOwnAndShowsAtTheNextUpdate) {
    SKIP_UNLESS_DRAWING();
    Skeleton& twin = add_doll("doll");
    // The test is worth something only if both dolls share one data object: an alpha stored there
    // would fade the twin as well.
    ASSERT_EQ(&twin.data(), &doll.data());
    twin.x = 200;
    for (Skeleton* each : {&doll, &twin}) each->set_skin("red");
    step(0);
    doll.set_temp_alpha("red", "cloth", 0.5f);
    EXPECT_THAT(snapshot().at({100, 200}), is_about(255, 0, 0));

    // Half of 255 is about 128. The twin is updated too, so that it would show the alpha if it had
    // picked it up.
    step(0);
    twin.update_world_transform();
    EXPECT_THAT(snapshot().at({100, 200}), is_about(128, 0, 0));
    EXPECT_THAT(snapshot().at({200, 200}), is_about(255, 0, 0));
}

TEST_F(SkeletonTest, KeysEaseOnTopOfTheSetupPositionAndMix) {
    // Bone 1 is the arm. The position is given in scaled units and replaces the 20 that the file
    // yields, so the keys must add to 30.
    doll.set_setup_position(1, {30, 40});
    state.set_animation(0, "reach");
    step(0.25f);
    // With both slopes zero the curve at a quarter is 3 * 0.0625 - 2 * 0.015625 = 0.15625. The
    // full travel is 100 * 0.5 = 50.
    EXPECT_NEAR(doll.bone_position("arm").x, 30 + 50 * 0.15625, 0.01);
    EXPECT_THAT(shown(), IsEmpty());
    // The time is now 1.15, past the duration of 1: the arm rests at 30 + 50 = 80 and the smile
    // keyed at 0.5 is showing.
    step(0.9f);
    EXPECT_THAT(shown(), ElementsAre("default smile"));

    // The state was built before this call and must still see the new mix. After 0.1 of 0.4
    // seconds a quarter of the change is done, leaving three quarters of the 50; after 0.5 seconds
    // nothing of it is left.
    mixes.set_mix("reach", "turn", 0.4f);
    state.set_animation(0, "turn");
    step(0.1f);
    EXPECT_NEAR(doll.bone_position("arm").x, 30 + 50 * 0.75, 0.01);
    step(0.4f);
    EXPECT_NEAR(doll.bone_position("arm").x, 30, 0.01);
}

TEST_F(SkeletonTest, AQueuedAnimationWaitsForTheLoopInProgress) {
    state.add_animation(0, "reach", true);
    EXPECT_THAT(step(0.75f), ElementsAre("start reach", "off"));
    // At 1.25 seconds the first pass has ended and the second has begun, so the event at 0 sounds
    // again.
    EXPECT_THAT(step(0.5f), ElementsAre("thereloud", "done reach", "off"));
    state.add_animation(0, "turn");
    // The delay counts from the end of the turn: 0.5 + 0.25 = 0.75. The steps below bring the turn
    // to 0.25, 0.625 and 0.875, so only the last one starts the reach.
    state.add_animation(0, "reach", false, 0.25f);
    EXPECT_THAT(step(0.5f), IsEmpty());
    EXPECT_THAT(step(0.5f), ElementsAre("thereloud", "done reach", "end reach", "start turn"));
    EXPECT_THAT(step(0.375f), ElementsAre("done turn"));
    EXPECT_THAT(step(0.25f), ElementsAre("end turn", "start reach", "off"));

    state.add_animation(0, "reach");
    // Setting an animation also drops what is queued: the reach added just above never reports a
    // start.
    state.set_animation(0, "turn");
    EXPECT_THAT(step(1), ElementsAre("end reach", "start turn", "done turn"));
    state.clear_track(0);
    EXPECT_EQ(state.current(0), nullptr);
}

// Of a long step, what it ends on is heard, each event once: a greeting is never skipped.
TEST_F(SkeletonTest, ALongStepSoundsWhatItShowsOnce) {
    struct Case {
        bool turn_first;
        bool loop;
        float dt;
    };
    // The looping cases stop halfway through a pass: 2.5 seconds is in the third, and 3601 less
    // the turn's 0.5 leaves 3600.5. There the end of the previous pass is heard and then the start
    // of the current one, hence the reversed order.
    for (const auto& [turn_first, loop, dt] : {Case{false, false, 5}, Case{false, true, 2.5f},
                                               Case{true, false, 2}, Case{true, true, 3601}}) {
        state.clear_track(0);
        if (turn_first) state.set_animation(0, "turn");
        state.add_animation(0, "reach", loop);
        std::vector<std::string> events = step(dt);
        std::erase_if(events, [](const std::string& line) { return line.find(' ') != line.npos; });
        EXPECT_THAT(events, ElementsAre(loop ? "thereloud" : "off", loop ? "off" : "thereloud"))
            << turn_first << loop << dt;
    }
}

TEST_F(SkeletonTest, AnHourInOneStepIsReportedBrieflyAndLandsInTheRightPose) {
    state.set_animation(0, "turn");
    state.add_animation(0, "reach", true);
    const auto reported = step(3601);
    EXPECT_LT(reported.size(), 10U);
    // Half a pass is left over, where the curve stands at one half: 50 * 0.5 = 25 on top of the
    // arm's setup x of 20.
    EXPECT_NEAR(doll.bone_position("arm").x, 20 + 25, 0.01);

    // Nor can a callback that keeps restarting an animation stretch the step.
    int restarts = 0;
    // The turn lasts half a second, so following each restart faithfully would take thousands of
    // rounds within the one step.
    state.on_complete = [&](int, const Animation&) {
        ++restarts;
        state.set_animation(0, "turn");
    };
    step(3600);
    EXPECT_LT(restarts, 10);
}

/// Everything that the data holds, its numbers to the bit.
std::string everything_in(const SkeletonData& data) {
    std::string out;
    const auto put = [&](auto... numbers) {
        // Converting a float to double is exact and %a writes it without rounding, so equal texts
        // mean equal numbers. The longest such text is 25 characters with its space and fits the
        // buffer.
        for (const double number : {static_cast<double>(numbers)...}) {
            char text[32];
            std::snprintf(text, sizeof text, " %a", number);
            out += text;
        }
    };
    const auto put_rect = [&](const Rect& rect) {
        put(rect.left, rect.top, rect.right, rect.bottom);
    };
    const auto put_pose = [&](const BonePose& pose) {
        put(pose.x, pose.y, pose.rotation, pose.scale_x, pose.scale_y);
    };
    // The path has to come first: AStepwiseReadEndsAtABrokenFileAndIsFinishedByALoad swaps the
    // leading four letters to compare two names.
    out += data.path;
    for (const AtlasPage& page : data.pages) {
        out += "\npage " + page.path;
        put_rect(page.used);
    }
    for (const BoneData& bone : data.bones) {
        out += "\nbone " + bone.name;
        // A bone without a parent gets a number that no index reaches, so it can't be confused
        // with a child of bone 0.
        put(bone.parent.value_or(SIZE_MAX));
        put_pose(bone.setup);
    }
    for (const SlotData& slot : data.slots) {
        out += "\nslot " + slot.name + " " + slot.attachment;
        put(slot.bone);
    }
    for (const Attachment& attachment : data.attachments) {
        out += "\nattachment " + attachment.name + " " + attachment.skin;
        put(attachment.page, attachment.color.r, attachment.color.g, attachment.color.b,
            attachment.color.a);
        for (const Vec2 texel : attachment.texels) put(texel.x, texel.y);
        for (const std::uint16_t corner : attachment.triangles) put(corner);
        for (const auto& share : attachment.influences) {
            put(share.vertex, share.bone, share.position.x, share.position.y, share.weight);
        }
    }
    for (const Skin& skin : data.skins) {
        out += "\nskin " + skin.name;
        for (const auto& [slot, attachments] : skin.slots) {
            put(slot);
            for (const auto& [name, index] : attachments) {
                out += " " + name;
                put(index);
            }
        }
    }
    for (const Animation& animation : data.animations) {
        out += "\nanimation " + animation.name;
        put(animation.duration);
        for (const Curve& curve : animation.curves) {
            // A pointer to member can't be printed, so it picks one of five distinct numbers
            // instead.
            BonePose marks{1, 2, 3, 4, 5};  // which property the curve moves
            put(curve.bone, marks.*curve.property);
            for (const Curve::Key& key : curve.keys) put(key.time, key.value, key.slope);
        }
        for (const SlotTimeline& timeline : animation.slots) {
            put(timeline.slot);
            for (const auto& key : timeline.keys) {
                put(key.time);
                out += " " + key.attachment;
            }
        }
        for (const AnimationEvent& event : animation.events) {
            put(event.time);
            out += " " + event.name + " " + event.value;
        }
    }
    return out;
}

TEST(SkeletonFiles, ReadsThePatientsAStepAtATimeAsAtOnce) {
    const Simulation game;
    const std::string folder = "images/reception/characters_mesh/";
    for (const std::string body : {"boy", "girl"}) {
        const SkeletonFiles::Name name{folder + body + ".json", folder + body + ".atlas"};
        // Two separate readers, so that neither can answer from what the other has already loaded.
        SkeletonFiles at_once(game.engine.platform.files);
        SkeletonFiles stepped(game.engine.platform.files);
        // Starts at 1 because the call that returns true ends the loop without being counted in
        // it.
        int steps = 1;
        while (!stepped.advance(name)) ++steps;
        ASSERT_TRUE(stepped.is_loaded(name));
        // The atlas, the text in parts, and the data in two.
        EXPECT_GE(steps, 5) << body;
        const auto data = stepped.load(name.first, name.second);
        EXPECT_EQ(everything_in(*data), everything_in(*at_once.load(name.first, name.second)))
            << body;
        EXPECT_THAT(data->animations, Not(IsEmpty()));
        EXPECT_TRUE(stepped.advance(name));
        // Once loaded, the same object is handed out again rather than an equal copy.
        EXPECT_EQ(stepped.load(name.first, name.second), data);
    }
}

TEST_F(SkeletonTest, AStepwiseReadEndsAtABrokenFileAndIsFinishedByALoad) {
    // Cut off before its closing brackets, the text is not valid JSON.
    write_file("cut.json", std::string(skeleton_file).substr(0, 200));
    write_file("cut.atlas", atlas_file);
    // Each with the file that fails.
    const std::pair<SkeletonFiles::Name, const char*> faults[] = {
        {{"cut.json", "cut.atlas"}, "cut.json"},
        {{"cut.json", "none.atlas"}, "none.atlas"},
        {{"none.json", "cut.atlas"}, "none.json"}};
    for (const auto& fault : faults) {
        const SkeletonFiles::Name& name = fault.first;
        // Advancing has to report an end for a broken file as well, or a caller would loop
        // forever; the limit of 10 turns such a hang into a failure. The error itself comes out
        // only at the load.
        int steps = 1;
        while (!engine.skeletons.advance(name)) ASSERT_LT(++steps, 10);
        EXPECT_FALSE(engine.skeletons.is_loaded(name));
        EXPECT_THAT([&] { engine.skeletons.load(name.first, name.second); },
                    is_refused_naming("cannot load", fault.second));
    }

    // A load in the middle reads the rest at once.
    write_file("late.json", skeleton_file);
    write_file("late.atlas", atlas_file);
    const SkeletonFiles::Name late{"late.json", "late.atlas"};
    EXPECT_FALSE(engine.skeletons.advance(late));
    const auto data = engine.skeletons.load(late.first, late.second);
    // Both atlases use doll.png, so the paths are all that differs: "doll.json" becomes
    // "late.json".
    EXPECT_EQ(everything_in(*data), everything_in(doll.data()).replace(0, 4, "late"));
    EXPECT_TRUE(engine.skeletons.advance(late));
}

/// The fixture's resources, of which some are still being fetched, counting what is read.
class ArrivingFiles : public Files {
public:
    ArrivingFiles(const Files& files, std::set<std::string> fetching)
        : fetching(std::move(fetching)), files_(files) {}

    bool exists(Directory directory, std::string_view path) const override {
        return files_.exists(directory, path);
    }
    bool is_directory(Directory directory, std::string_view path) const override {
        return files_.is_directory(directory, path);
    }
    std::optional<std::string> read(Directory directory, std::string_view path) const override {
        ++reads;
        return files_.read(directory, path);
    }
    // Arrival is separate from existence: exists still answers for a path that is being fetched,
    // which is how a file to wait for differs from one that isn't there.
    bool has_arrived(std::string_view path) const override {
        return !fetching.contains(std::string(path));
    }
    bool write(std::string_view, std::string_view) override { return false; }
    bool remove(std::string_view) override { return false; }
    bool make_directory(std::string_view) override { return false; }

    std::set<std::string> fetching;
    // Mutable because read is const.
    mutable int reads = 0;

private:
    const Files& files_;
};

TEST_F(SkeletonTest, AnExpectedSkeletonIsReadAheadOnceItsFilesHaveArrived) {
    ArrivingFiles files(engine.platform.files, {"doll.atlas", "none.json"});
    SkeletonFiles skeletons(files);
    const SkeletonFiles::Name fetched{"doll.json", "doll.atlas"};
    const SkeletonFiles::Name missing{"none.json", "none.atlas"};
    skeletons.expect({fetched, missing});
    EXPECT_TRUE(skeletons.is_coming(fetched));
    // A file that is not there is not waited for.
    EXPECT_FALSE(skeletons.is_coming(missing));
    // Enough calls to be done with the missing pair. The next one must then read nothing, since
    // the other pair still waits for its atlas.
    for (int i = 0; i < 3; ++i) skeletons.read_on();
    EXPECT_FALSE(skeletons.is_loaded(missing));
    const int reads = files.reads;

    skeletons.read_on();
    EXPECT_EQ(files.reads, reads);
    files.fetching.clear();
    // Coming means waiting for files to arrive, not waiting to be parsed, so it ends before the
    // skeleton is loaded.
    EXPECT_FALSE(skeletons.is_coming(fetched));
    int steps = 0;
    while (!skeletons.is_loaded(fetched)) {
        skeletons.read_on();
        ASSERT_LT(++steps, 10);
    }
    EXPECT_GE(steps, 3);  // the atlas and the text, then the data in two
    EXPECT_FALSE(skeletons.is_coming(fetched));
}

TEST_F(SkeletonTest, UnknownNamesAreRefusedByName) {
    // The message must give the skeleton's file as well as the unknown name.
    const auto refused = is_refused_naming("doll.json", "nope");
    EXPECT_THAT([&] { doll.set_skin("nope"); }, refused);
    EXPECT_THAT([&] { doll.set_attachment("nope", "smile"); }, refused);
    EXPECT_THAT([&] { doll.set_attachment("face", "nope"); }, refused);
    EXPECT_THAT([&] { doll.set_temp_alpha("red", "nope", 0); }, refused);
    EXPECT_THAT([&] { state.set_animation(0, "nope"); }, refused);
    EXPECT_THAT([&] { mixes.set_mix("turn", "nope", 1); }, refused);
}

TEST_F(SkeletonTest, BrokenFilesAreRefusedByName) {
    // Each fault replaces or adds one value. Some rest on the counts in skeleton_file: corner 3
    // points past vertices 0 to 2, a fourth corner leaves an incomplete triangle, one pair of uvs
    // can't serve three vertices, and a first key at 2 comes after the second at 1.
    const std::pair<const char*, Json> faults[] = {{"/bones/0/parent", "arm"},
                                                   {"/bones/1/x", 1e30},
                                                   {"/slots/0/bone", "leg"},
                                                   {"/skins/red/body/cloth/region", "black"},
                                                   {"/skins/red/hand/cloth/triangles/2", 3},
                                                   {"/skins/red/hand/cloth/triangles/3", 0},
                                                   {"/skins/red/hand/cloth/uvs", {0, 0}},
                                                   {"/skins/red/hand/cloth/vertices/0/0/0", -1},
                                                   {"/animations/reach/duration", 0},
                                                   {"/animations/reach/bones/arm/x", Json::array()},
                                                   {"/animations/reach/bones/arm/x/0", 2},
                                                   {"/animations/reach/bones/arm/z", {0, 0, 0}},
                                                   {"/animations/reach/slots/face/1/1", "frown"},
                                                   {"/animations/reach/events/0", 7}};
    for (const auto& [where, value] : faults) {
        Json broken = Json::parse(skeleton_file);
        broken[Json::json_pointer(where)] = value;
        EXPECT_THAT([&] { add_doll("bad", broken.dump()); },
                    is_refused_naming("cannot", "bad.json"))
            << where;
    }
    EXPECT_THAT([&] { add_doll("bad", "{\"bones"); }, is_refused_naming("cannot", "bad.json"));

    const auto with_region = [&](const std::string& region) {
        // Captures by copy, because the parameter refers to a temporary string made from the
        // literal. That the atlas is now blamed under the same name shows that earlier failures
        // were not kept.
        return [=, this] {
            add_doll("bad", skeleton_file,
                     R"({"pages": ["doll.png"], "regions": {"white": )" + region + "}}");
        };
    };
    EXPECT_THAT(with_region("[1, 0, 0, 4, 4]"), is_refused_naming("bad.atlas", "index"));
    EXPECT_THAT(with_region("[0, 6, 0, 4, 4]"), is_refused_naming("doll.png", "too small"));
}

}  // namespace
}  // namespace dovrana
