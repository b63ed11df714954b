/*
 * Drives scene changes through go_to, remove and set_outlook, and checks the order of a scene's
 * steps, the colours drawn during a fade, and when scenes, pictures and skeletons are loaded or
 * let go. The ScenesTest cases use two scenes that write to one shared log, which take_log
 * empties, so that a check sees only what came since the last one. The later tests set up a
 * Simulation of their own and advance it frame by frame; those on preparation note the clock's
 * frame when the scene is created, to measure how long loading held it back.
 */
#include "engine/shapes.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

namespace dovrana {
namespace {

using namespace testing;

struct ScenesTest : EngineTest {
    /// Logs each step of its life, and throws at the one that the test has chosen.
    struct Logged : Scene {
        Logged(Group& parent, ScenesTest& owner, std::string label, Color color)
            : Scene(parent), test(owner), name(std::move(label)) {
            new_rect({400, 600}, color, {160, 240});
            // Noted from the constructor, so a failure chosen for "create" leaves the scene half
            // made, with its rectangle already added.
            note("create");
        }
        void on_show(Phase phase) override {
            note(phase == Phase::will ? "will show" : "did show");
        }
        void on_hide(Phase phase) override {
            note(phase == Phase::will ? "will hide" : "did hide");
        }
        void on_destroy() override { note("destroy"); }
        // The entry is stored before it is compared, so a step that throws still shows in the log.
        void note(const std::string& step) {
            test.log.push_back(name + " " + step);
            if (test.log.back() == test.failing) throw std::runtime_error(test.failing);
        }

        ScenesTest& test;
        std::string name;
    };

    ScenesTest() {
        define("red", colors::red);
        define("blue", colors::blue);
        // Discards the log it returns: every test starts with "red" on show, "blue" not yet
        // created and nothing logged.
        visit("red");
    }

    // The log belongs to this class and the engine to its base, so the log would be destroyed
    // first, and a scene that went later would write its "destroy" into it.
    ~ScenesTest() override { engine.shut_down(); }  // while the log is still there

    void define(const std::string& name, Color color) {
        // Copies name and color, because the scene is made only when a visit needs it, long after
        // define has returned.
        scenes.define(name, [=, this](Group& layer) -> Scene& {
            return layer.add<Logged>(*this, name, color);
        });
    }

    std::vector<std::string> take_log() { return std::exchange(log, {}); }

    // Runs a single frame. Without a fade that completes the change, up to "did show"; with one,
    // the log ends at "will show" and the test has to wait for the rest.
    std::vector<std::string> visit(std::string_view name, Duration fade = {}) {
        EXPECT_TRUE(scenes.go_to(name, fade));
        frame();
        return take_log();
    }

    Scenes& scenes = engine.scenes;
    std::vector<std::string> log;
    std::string failing;
};

// The old scene's last look fades out in its place, so the scene itself hides as the change begins.
TEST_F(ScenesTest, ACrossFadeLiesBetweenTheOldScenesHidingAndTheNewOnesShowAndDropsASecondChange) {
    SKIP_UNLESS_DRAWING();
    EXPECT_THAT(visit("blue", 400ms),
                ElementsAre("red will hide", "red did hide", "blue create", "blue will show"));
    EXPECT_THAT(snapshot().at({0, -40}), is_about(255, 0, 0));
    wait(100ms);
    // A quarter of the fade has passed, 100 of 400 ms: red is at 255 * 0.75 = 191 and blue at 255
    // * 0.25 = 64.
    EXPECT_THAT(snapshot().at({0, -40}), is_about(191, 0, 64));
    EXPECT_FALSE(scenes.go_to("red"));
    // Stops one frame short of the 400 ms, so that "did show" has to come with exactly the next
    // frame.
    wait(300ms - frame_time);
    EXPECT_THAT(log, IsEmpty());
    frame();
    EXPECT_THAT(log, ElementsAre("blue did show"));
    EXPECT_THAT(snapshot().at({0, -40}), is_about(0, 0, 255));
    EXPECT_FALSE(scenes.is_changing());
    EXPECT_EQ(scenes.previous_name(), "red");
}

TEST_F(ScenesTest, ASceneStaysLoadedUntilItIsRemovedAndOutOfSight) {
    visit("blue");
    EXPECT_THAT(visit("red"), Not(Contains("red create")));
    // The scene is on show, so removal only takes effect once it has been left; until then nothing
    // is logged.
    scenes.remove("red");
    wait(100ms);
    EXPECT_THAT(take_log(), IsEmpty());
    // Its last look stands in for it during the fade.
    EXPECT_THAT(visit("blue", 100ms),
                ElementsAre("red will hide", "red did hide", "red destroy", "blue will show"));
    wait(100ms);
    EXPECT_THAT(take_log(), ElementsAre("blue did show"));
}

TEST_F(ScenesTest, ASceneRemovedJustBeforeAVisitIsMadeAfresh) {
    visit("blue");
    scenes.remove("red");
    // Here "red" is out of sight when removed. The matcher ignores order, so the test does not fix
    // when the old one goes in relation to the other steps.
    EXPECT_THAT(visit("red"), IsSupersetOf({"red destroy", "red create"}));
    scenes.remove("red");
    // Now "red" is itself on show, so the visit leads from the scene to a new one of the same
    // name, and the old one must be gone before the new one is made.
    EXPECT_THAT(visit("red"), ElementsAre("red will hide", "red did hide", "red destroy",
                                          "red create", "red will show", "red did show"));
}

TEST_F(ScenesTest, ASceneThatThrowsAtAnyStepDoesNotStopTheChanges) {
    engine.unhandledError.connect(root, [](const UnhandledError&) { return true; });
    // Taken while only "red" is loaded. Each round has to come back to it, which shows that a
    // "blue" that failed halfway leaves nothing behind.
    const Census before = engine.census();
    for (const char* step :
         {"create", "will show", "did show", "will hide", "did hide", "destroy"}) {
        failing = std::string("blue ") + step;
        visit("blue");
        // Makes "blue" go within this round, so that its "destroy" step is reached and the next
        // round has to create it again.
        scenes.remove("blue");
        EXPECT_THAT(visit("red"), Contains("red did show"));
        EXPECT_THAT(take_errors(), ElementsAre(HasSubstr(failing)));
        EXPECT_EQ(engine.census(), before);
    }
}

TEST_F(ScenesTest, AnUnknownNameIsReported) {
    EXPECT_FALSE(scenes.go_to("green"));
    EXPECT_FALSE(scenes.is_changing());
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("green")));
}

// Loading what a scene shows at once spreads over the frames before its fade, while the scene that
// it follows still shows.
TEST(ScenePreparation, ASceneIsCreatedWithItsPicturesLoadedAndThenFadesIn) {
    SKIP_UNLESS_THREADS();
    TestResources files;
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g"}) {
        files.write_image(std::string("images/hall/") + name + ".png", 10, 10, colors::red);
    }
    Simulation game({.resources = files.resources(), .reads_ahead = true});
    Scenes& scenes = game.engine.scenes;
    scenes.define("start", [](Group& layer) -> Scene& { return layer.add<Scene>(); });
    // Empty until the scene is made, so it serves both as the flag to wait for and as the frame to
    // measure from.
    std::optional<std::uint64_t> created_at;
    std::vector<std::string> missing_at_creation;
    scenes.define("hall", [&](Group& layer) -> Scene& {
        created_at = game.engine.clock.frame();
        // Asked inside the factory, since pictures that arrived just after creation would
        // otherwise go unnoticed.
        missing_at_creation = game.engine.pictures.not_loaded({"images/hall/"});
        return layer.add<Scene>();
    });
    scenes.set_outlook("hall", {.pictures = {"images/hall/"}});
    scenes.go_to("start");
    game.frame();
    ASSERT_FALSE(scenes.is_changing());

    const std::uint64_t asked_at = game.engine.clock.frame() + 1;
    scenes.go_to("hall", 100ms);
    game.frame();
    EXPECT_FALSE(created_at);
    EXPECT_EQ(scenes.current(), nullptr);
    // Has to end the test on failure, because created_at is dereferenced next.
    ASSERT_TRUE(game.wait_until([&] { return created_at.has_value(); }, 1s));
    // Seven pictures at three a frame take three frames (3 + 3 + 1), so the scene can come on the
    // third frame after the first at the earliest.
    EXPECT_GE(*created_at - asked_at, 3);  // three pictures a frame at most
    EXPECT_THAT(missing_at_creation, IsEmpty());
    EXPECT_TRUE(scenes.is_changing());
    game.wait(100ms);
    EXPECT_FALSE(scenes.is_changing());
    EXPECT_EQ(scenes.current_name(), "hall");
}

// A scene that leaves lets go of its pictures as soon as its last look has been drawn, rather than
// holding them through the fade beside those of the scene that comes, unless that one shows them.
TEST(SceneChange, TheLeavingScenesPicturesGoOnceItsLastLookIsDrawnUnlessTheNextShowsThem) {
    SKIP_UNLESS_DRAWING();
    SKIP_UNLESS_THREADS();
    TestResources files;
    for (const char* path : {"images/hall/a.png", "images/ui/b.png", "images/yard/c.png"}) {
        files.write_image(path, 10, 10, colors::red);
    }
    Simulation game({.resources = files.resources(), .reads_ahead = true});
    Scenes& scenes = game.engine.scenes;
    const auto showing = [](std::vector<std::string> paths) {
        // Holds the paths by value, as the factory runs after showing has returned.
        return [paths](Group& layer) -> Scene& {
            auto& scene = layer.add<Scene>();
            for (const std::string& path : paths) scene.new_image(path, {10, 10});
            return scene;
        };
    };
    scenes.define("hall", showing({"images/hall/a.png", "images/ui/b.png"}));
    scenes.define("yard", showing({"images/yard/c.png", "images/ui/b.png"}));
    scenes.set_outlook("yard", {.pictures = {"images/yard/", "images/ui/"}});
    // Paints and presents as well, because the pictures are let go only after the last look has
    // really been drawn.
    const auto drawn_frame = [&] {
        game.frame();
        game.renderer.present(game.engine.paint());
    };
    scenes.go_to("hall");
    drawn_frame();
    ASSERT_THAT(game.engine.pictures.not_loaded({"images/"}), ElementsAre("images/yard/c.png"));

    scenes.remove("hall");  // as every scene of the game does as it leaves
    scenes.go_to("yard", 400ms);
    drawn_frame();
    drawn_frame();
    EXPECT_TRUE(scenes.is_changing());
    // Two frames into the fade a.png is gone, while b.png stays because "yard" shows it too.
    EXPECT_THAT(game.engine.pictures.not_loaded({"images/hall/", "images/ui/"}),
                ElementsAre("images/hall/a.png"));
}

/// A scene whose skeleton is long enough to be read in several parts, without a thread to read it
/// ahead, and a scene that leads to it.
struct SkeletonPreparation : testing::Test, TestResources {
    SkeletonPreparation() {
        write_image("images/rig.png", 4, 4, colors::red);
        write_file("images/rig.atlas", R"({"pages": ["rig.png"], "regions": {}})");
        std::string keys = "0, 0, 0";
        // Three numbers make up a key. The first is already there, so the loop starts at 1 and
        // adds 39,999 more, such as "1.5, 1, 0".
        for (int i = 1; i < keys_in_all; ++i) keys += ", " + std::to_string(i) + ".5, 1, 0";
        write_file("images/rig.json", R"({"bones": [{"name": "root"}], "slots": [], "skins": {},
            "animations": {"sway": {"duration": 1, "bones": {"root": {"x": [)" +
                                          keys + "]}}}}}");
        scenes.define("start", [](Group& layer) -> Scene& { return layer.add<Scene>(); });
        scenes.define("hall", [this](Group& layer) -> Scene& {
            created_at = game.engine.clock.frame();
            loaded_at_creation = game.engine.skeletons.is_loaded(rig);
            return layer.add<Scene>();
        });
        scenes.set_outlook("hall", {.skeletons = {rig}});
    }

    // The number of keys that survived reading in parts; one lost or doubled where two parts meet
    // would make it differ from keys_in_all.
    std::size_t keys_read() {
        return game.engine.skeletons.load(rig.first, rig.second)
            ->animations.at(0)
            .curves.at(0)
            .keys.size();
    }

    static constexpr int keys_in_all = 40000;
    const SkeletonFiles::Name rig{"images/rig.json", "images/rig.atlas"};
    // Built from the base class, which exists before any member. The files are written later, in
    // the constructor's body, so they must not be needed before the first frame. The reference
    // below depends on this member and has to follow it.
    Simulation game{{.resources = resources()}};
    Scenes& scenes = game.engine.scenes;
    std::optional<std::uint64_t> created_at;
    bool loaded_at_creation = false;
};

TEST_F(SkeletonPreparation, ALongSkeletonIsReadOverSeveralFramesBeforeTheSceneIsCreated) {
    scenes.go_to("start");
    game.frame();
    const std::uint64_t asked_at = game.engine.clock.frame() + 1;
    scenes.go_to("hall", 100ms);
    ASSERT_TRUE(game.wait_until([&] { return created_at.has_value(); }, 1s));
    EXPECT_TRUE(loaded_at_creation);
    // The atlas, three parts of the text at least, and the data in two.
    EXPECT_GE(*created_at - asked_at, 6);
    EXPECT_EQ(keys_read(), keys_in_all);
}

TEST_F(SkeletonPreparation, ASkeletonExpectedIsReadAStepAFrameWhileNoSceneChanges) {
    // Names "hall" as what may follow, so its skeleton is read while "start" is on show, before
    // anybody asks for the change.
    scenes.set_outlook("start", {.next = {"hall"}});
    scenes.go_to("start");
    game.frame();
    game.frame();
    // Two frames are not enough, which shows that the reading is spread out rather than done at
    // once.
    EXPECT_FALSE(game.engine.skeletons.is_loaded(rig));
    ASSERT_TRUE(game.wait_until([&] { return game.engine.skeletons.is_loaded(rig); }, 1s));

    // The change finds it read.
    const std::uint64_t asked_at = game.engine.clock.frame() + 1;
    scenes.go_to("hall");
    ASSERT_TRUE(game.wait_until([&] { return created_at.has_value(); }, 1s));
    // At most two frames, against the six or more that the same change takes when nothing was read
    // beforehand.
    EXPECT_LE(*created_at - asked_at, 2);
    EXPECT_EQ(keys_read(), keys_in_all);
}

}  // namespace
}  // namespace dovrana
