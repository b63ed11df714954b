/*
 * Checks what a scene and the back key promise each other, on a bare game with two scenes that
 * differ only in name. Each creation of a scene replaces `latest` and gives it a handler that
 * counts in `back_actions`. The tests send keys through the engine and compare two answers:
 * whether the key was consumed and whether the handler ran.
 */
#include "support/bare_game.hpp"
#include "toolkit/game_scene.hpp"

namespace dovrana {
namespace {

using namespace testing;

class TwoScenes : public BareGameTest {
protected:
    TwoScenes() {
        options.scene = "hall";
        options.modules.scenes = [this](Context& context) {
            for (const std::string name : {"hall", "room"}) {
                // The name is captured by value because the loop variable is gone by the time a
                // scene is made.
                context.engine().scenes.define(name, [&, name](Group& parent) -> Scene& {
                    latest = parent.add<GameScene>(context, name);
                    latest->onBackButtonPressed = [this] { ++back_actions; };
                    return *latest;
                });
            }
            return nullptr;
        };
    }

    // True if a listener took the key, which says nothing of whether the scene's action ran.
    bool consumes(const std::string& key, KeyPhase phase = KeyPhase::down) {
        return game->engine.key.emit({key, phase});
    }

    Handle<GameScene> latest;
    int back_actions = 0;
};

using SceneContract = TwoScenes;
using BackKey = TwoScenes;

TEST_F(SceneContract, ASceneIsLoadedBetweenTheFadesAndFreshOnEveryVisit) {
    Context& context = start();
    const Handle<GameScene> hall = latest;
    EXPECT_FALSE(hall->is_loaded);
    ASSERT_TRUE(game->wait_for_scene("hall"));
    EXPECT_TRUE(hall->is_loaded);
    const Census first_visit = game->engine.census();
    take_reports();

    context.go_to("room");
    game->frame();
    EXPECT_FALSE(hall);  // removed at once: its last look fades out in its place
    ASSERT_TRUE(game->wait_for_scene("room"));

    context.go_to("hall");
    ASSERT_TRUE(game->wait_for_scene("hall"));
    // The second visit must hold exactly what the first held, so anything left over from either
    // scene would show up in the census.
    EXPECT_EQ(game->engine.census(), first_visit);
    EXPECT_THAT(take_reports(),
                ElementsAre("firebase.LogScreen(room)", "firebase.LogScreen(hall)"));
}

TEST_F(BackKey, ActsOnceAPressAndIsAlwaysConsumed) {
    start();
    EXPECT_TRUE(consumes("back"));
    EXPECT_TRUE(consumes("back", KeyPhase::up));
    EXPECT_FALSE(consumes("q"));
    // Two events were consumed, but only the press counts; the release adds nothing.
    EXPECT_EQ(back_actions, 1);

    // With no action set, or with one that throws, the key is still consumed; the throw is
    // reported as one error.
    latest->onBackButtonPressed = {};
    EXPECT_TRUE(consumes("back"));

    latest->onBackButtonPressed = [] { throw std::runtime_error("broken"); };
    EXPECT_TRUE(consumes("back"));
    EXPECT_THAT(take_errors(), SizeIs(1));
}

TEST_F(BackKey, MayPutTheScenesActionBackWhileItRuns) {
    start();
    // The handler overwrites itself and reads its captured `own` afterwards, so the running
    // function has to outlive its replacement. The first press adds 10, the second reaches the
    // restored action and adds 1, which makes 11.
    latest->onBackButtonPressed = [this, own = latest->onBackButtonPressed] {
        latest->onBackButtonPressed = own;
        back_actions += own ? 10 : 0;
    };
    game->back();
    game->back();
    EXPECT_EQ(back_actions, 11);
}

TEST_F(BackKey, PressedWhileTheNextSceneIsPreparedActsOnItOnceItIsMade) {
    Context& context = start();
    // Reading a skeleton ahead of the room takes a frame of its own.
    context.engine().scenes.set_outlook("room", {.skeletons = {{"rig.json", "rig.atlas"}}});
    const Handle<GameScene> hall = latest;
    ASSERT_TRUE(game->wait_until([&] { return !game->engine.scenes.is_changing(); }));
    ASSERT_TRUE(context.go_to("room"));
    // The moment wanted is the gap in which the hall is gone and the room not yet made. A press
    // there is consumed at once but counted only when the room exists.
    ASSERT_TRUE(game->wait_until([&] { return !game->engine.scenes.current(); }, 1s));
    EXPECT_TRUE(consumes("back"));
    EXPECT_EQ(back_actions, 0);
    game->wait(200ms);
    EXPECT_EQ(back_actions, 1);
    EXPECT_FALSE(hall);
    EXPECT_TRUE(latest);
}

TEST_F(BackKey, IsLeftToAnOpenAdAndSwallowedWhileLoading) {
    options.debug = true;
    Context& context = start();
    take_printed();
    // While this flag is set the key is not consumed, and a debug build prints why. A loading
    // picture does the reverse: the key is consumed and no action runs.
    context.KEY_EVENT_BLOCKED = true;
    EXPECT_FALSE(consumes("back"));
    EXPECT_THAT(take_printed(), ElementsAre("MAIN: KEY_EVENT_BLOCKED"));

    context.KEY_EVENT_BLOCKED = false;
    context.utils.loading_img = game->engine.stage.root.new_group();
    EXPECT_TRUE(consumes("back"));
    EXPECT_EQ(back_actions, 0);
}

TEST_F(BackKey, IsQInTheSimulatorAndMissingOnIos) {
    options.target = Target::itunes;
    start();
    EXPECT_FALSE(consumes("back") || consumes("q"));

    // The options are read by start(), so the second start gives a new game with the new target.
    // The iOS part added nothing to the count, hence 1.
    options.target = Target::play;
    use_simulator();
    start();
    EXPECT_FALSE(consumes("back"));
    EXPECT_TRUE(consumes("q"));
    EXPECT_EQ(back_actions, 1);
}

}  // namespace
}  // namespace dovrana
