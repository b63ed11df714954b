/*
 * Checks that whatever a node or other owner has started ends with it: touches, tweens, timers,
 * sounds, alerts and focus. The tests destroy owners at awkward moments, such as from their own
 * callbacks, in constructors or during shutdown, and put ADD_FAILURE() in the callbacks that must
 * no longer run. Many take a census of the engine first and expect the same one at the end, so
 * anything left behind shows as a difference. A destroyed node is dead at once, but it can still
 * be used through a reference until the callback that destroyed it returns.
 */
#include "engine/button.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "support/engine_fixture.hpp"

namespace dovrana {
namespace {

using namespace testing;
using LifetimeTest = EngineTest;

constexpr Vec2 middle{160, 240};

/// Runs one callback when it is destroyed, and another when its memory goes.
struct Hooked : Group {
    explicit Hooked(Group& parent) : Group(parent) {}
    ~Hooked() override {
        // Called from the destructor's body, while both callbacks still exist.
        if (freed) freed();
    }
    void on_destroy() override {
        if (destroyed) destroyed();
    }

    Callback destroyed, freed;
};

TEST_F(LifetimeTest, ANodeMayDestroyItselfFromAnyOfItsCallbacks) {
    write_image("sheet.png", 40, 40, colors::red);
    // Each entry hands the same callback to another part of the engine. The node has to be
    // destroyed while that part is still in the middle of calling it.
    const std::map<std::string, std::function<void(Sprite&, Callback)>> causes{
        {"touch", [](Sprite& node, Callback end) { node.on_touch(node, [=](auto&) { end(); }); }},
        {"tween", [](Sprite& node, Callback end) { node.tween(node, {.x = 1}, 20ms).then(end); }},
        {"timer", [](Sprite& node, Callback end) { node.every(5ms, forever, end); }},
        {"frame", [](Sprite& node, Callback end) { node.on_frame(end); }},
        {"sprite", [](Sprite& node, Callback end) { node.pass_ended.connect(node, end); }},
    };
    const Census before = engine.census();
    for (const auto& [cause, arm] : causes) {
        SCOPED_TRACE(cause);
        Group& parent = root.new_group(middle);
        // The sprite sits at its parent's origin, the middle of the screen, where the tap below
        // lands.
        auto& node = parent.add<Sprite>(Sheet(engine, "sheet.png", {{40, 40}, {40, 40}, {{0, 0}}}),
                                        std::vector<Sequence>{{"idle", {1}, 50ms}});
        const Handle<Sprite> handle = node;
        int calls = 0;
        node.play();
        // Would complete within the two seconds waited, so it shows that the node's other tasks
        // end too.
        node.tween(node, {.rotation = 90}, 1s).then([] { ADD_FAILURE(); });
        // Destroying twice, and destroying the parent of a dead node, must do no harm. The timer
        // given to the dead node must never fire, and the write to x needs the node's memory to be
        // there still.
        arm(node, [&] {
            node.destroy();
            parent.destroy();
            node.destroy();
            node.after(0ms, [] { ADD_FAILURE(); });
            node.x = static_cast<float>(++calls);
        });
        tap(middle);
        wait(2s);
        // The timer and the frame callback would repeat if the node's death did not end them.
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(handle);
        EXPECT_THROW(handle->to_front(), std::logic_error);
        EXPECT_EQ(engine.census(), before);
    }
}

TEST_F(LifetimeTest, ADestroyedFocusHolderLetsTouchesThroughAgain) {
    int behind = 0;
    root.on_touch(root.new_rect({320, 480}, colors::red, middle), [&](auto&) { ++behind; });
    Node& holder = root.new_rect({50, 50}, colors::red, middle);
    root.on_grab(holder, {});
    down(middle);
    // Leaves the 50 by 50 holder, yet the rectangle behind hears nothing, because the holder has
    // the focus.
    move({10, 10});
    EXPECT_EQ(behind, 0);
    holder.destroy();
    // The focus is given up within destroy(), without waiting for a frame.
    EXPECT_EQ(engine.stage.focus(), nullptr);
    root.take_focus();
    holder.take_focus();
    EXPECT_TRUE(root.has_focus()) << "the dead take nothing from the living";
    root.release_focus();
    frame();
    up();
    EXPECT_EQ(behind, 1);
}

TEST_F(LifetimeTest, ATweenEndsWithItsOwnerOrItsTargetWhateverBecameOfItsName) {
    Group& owner = root.new_group();
    Group& target = root.new_group();
    Group& doomed = root.new_group();
    owner.tween("slide", target, {.x = 100}, 1s).then([] { ADD_FAILURE(); });
    // The same name with another target: the first tween runs on beside this one.
    owner.tween("slide", doomed, {.y = 100}, 200ms).then([] { ADD_FAILURE(); });
    doomed.destroy();
    wait(500ms);
    owner.destroy();
    wait(1s);
    // Half of the 100 in half of the second; there it stops, as its owner died.
    EXPECT_NEAR(target.x, 50, 0.01);
}

TEST_F(LifetimeTest, LoopsAndCompletionsEndWithTheirOwnerButASingleSoundRingsOut) {
    write_sound("beep.wav", 200ms);
    const Sound beep = engine.audio.load("beep.wav").value();
    const Callback never = [] { ADD_FAILURE(); };
    Group& owner = root.new_group();
    const auto loop = engine.audio.play(owner, beep, {.loops = forever, .on_complete = never});
    const auto single = engine.audio.play(owner, beep, {.on_complete = never});
    // Being stopped is not completing, so on_complete stays silent here too.
    engine.audio.play(owner, beep, {.on_complete = never}).stop();
    owner.destroy();
    EXPECT_FALSE(loop);
    EXPECT_TRUE(single);
    // A dead owner could never end a loop, so none is started and the handle is empty.
    EXPECT_FALSE(engine.audio.play(owner, beep, {.loops = forever, .on_complete = never}));
    wait(1s);
    EXPECT_FALSE(single);
}

TEST_F(LifetimeTest, WhatIsGivenToADeadParentDiesAtOnce) {
    const Census before = engine.census();
    Group& parent = root.new_group();
    Group& stray = root.new_group();
    parent.destroy();
    // add() still gives a reference to a button, but a dead one; inserting it into the living root
    // below does not revive it.
    auto& button = parent.add<Button>();
    parent.insert(stray);
    root.insert(button);
    EXPECT_FALSE(button.alive() || button.face.alive() || stray.alive());
    frame();
    EXPECT_EQ(engine.census(), before);
}

TEST_F(LifetimeTest, AConstructorThatThrowsOrGivesUpLeavesNothingBehind) {
    struct Failing : Group {
        // By the time it fails, the constructor has a frame callback, a child with a timer, a
        // button with the focus and an alert to its name. All must go, whether it throws or calls
        // abandon().
        Failing(Group& parent, bool throws) : Group(parent) {
            on_frame([] { ADD_FAILURE(); });
            new_group().after(0ms, [] { ADD_FAILURE(); });
            add<Button>().take_focus();
            engine().alerts.show(*this, {"Hello"});
            if (throws) throw std::runtime_error("no");
            abandon();
        }
    };
    const Census before = engine.census();
    EXPECT_THROW(root.add<Failing>(true), std::runtime_error);
    EXPECT_FALSE(root.add<Failing>(false).alive());
    tap(middle);
    EXPECT_EQ(engine.census(), before);
}

TEST_F(LifetimeTest, HooksAndDestructorsMayDestroyOtherNodes) {
    const Census before = engine.census();
    Group& parent = root.new_group();
    auto& child = parent.add<Hooked>();
    parent.add<Button>();
    // Destroys the parent while its child is being destroyed, so the destruction comes back to a
    // node already under way.
    child.destroyed = [&] { parent.destroy(); };
    Group& crowd = root.new_group();
    for (int i = 0; i < 50; ++i) crowd.new_group();
    // Runs in the child's destructor and destroys 51 more nodes from there. The one frame below
    // must be enough for all of them.
    child.freed = [&] { crowd.destroy(); };
    child.destroy();
    frame();
    EXPECT_EQ(engine.census(), before);
}

TEST_F(LifetimeTest, AListenerMayChangeOrDestroyItsSignal) {
    auto signal = std::make_unique<Signal<>>(engine.supervisor, "a test");
    std::string heard;
    TaskHandle second;
    signal->connect(root, [&] {
        heard += "a";
        second.cancel();
        // Listeners added during an emission wait for the next one. The first emission gives "ac",
        // as "b" is cancelled before its turn. The second gives "ac" and then one "d", which
        // destroys the signal, so the 39 other "d" listeners are never called.
        for (int i = 0; i < 20; ++i) signal->connect(root, [&] { heard += "d", signal.reset(); });
    });
    second = signal->connect(root, [&] { heard += "b"; });
    signal->connect(root, [&] { heard += "c"; });
    signal->emit();
    signal->emit();
    EXPECT_EQ(heard, "acacd");
}

TEST_F(LifetimeTest, WhatACallbackCapturedMayStartTasksAsItGoes) {
    int fired = 0;
    const auto start_timers = [&](void*) {
        for (int i = 0; i < 20; ++i) root.after(0ms, [&] { ++fired; });
    };
    // A shared_ptr made with a deleter calls it even for a null pointer, once its last copy goes.
    // Cancelling drops the callback with its capture, so twenty timers are started while the task
    // is being removed.
    root.after(0ms, [captured = std::shared_ptr<void>(nullptr, start_timers)] {}).cancel();
    wait(100ms);
    EXPECT_EQ(fired, 20);
}

TEST_F(LifetimeTest, ShuttingDownWithEverythingUnderWayIsSafe) {
    write_sound("beep.wav", 200ms);
    Actor module(engine);
    auto& node = root.add<Hooked>();
    engine.scenes.define("title", [](Group& layer) -> Scene& { return layer.add<Scene>(); });
    engine.audio.play(node, *engine.audio.load("beep.wav"), {.loops = forever});
    engine.alerts.show(node, {"First", "", {"OK"}}, [](int) { ADD_FAILURE(); });
    engine.alerts.show(module, {"Second", "", {"OK"}}, [](int) { ADD_FAILURE(); });
    engine.alerts.set_activity_indicator(true);
    // Asks for a new scene and then throws in the midst of the shutdown. The scene must not
    // outlive it, and the exception must end as one error line without stopping the rest.
    node.destroyed = [&] {
        engine.scenes.go_to("title");
        throw std::runtime_error("late");
    };
    engine.shut_down();
    tap(middle);
    EXPECT_EQ(engine.census(), Census{});
    EXPECT_THAT(engine.audio.playing(), IsEmpty());
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("late")));
}

}  // namespace
}  // namespace dovrana
