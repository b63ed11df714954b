/*
 * Checks how engine time drives timers, tweens, sprites and easing curves. TimeTest offers
 * callbacks that append a word to a log or record the number of the current frame, so a test
 * schedules work on a node, lets frames pass and compares order or frame numbers. With 60 frames
 * to the second, 100 ms is 6 frames and one second is frame 60.
 */
#include "engine/sprite.hpp"
#include "support/engine_fixture.hpp"

#include <cmath>

namespace dovrana {
namespace {

using namespace testing;

struct TimeTest : EngineTest {
    Group& node = root.new_group();
    std::string log;
    std::vector<int> frames;

    Callback note(std::string word) {
        return [this, word] { log += word; };
    }
    Callback note_frame() {
        return [this] { frames.push_back(static_cast<int>(engine.clock.frame())); };
    }

    Sprite& new_sprite(std::vector<Sequence> sequences) {
        write_image("sheet.png", 30, 10, colors::red);
        const SheetLayout layout{{30, 10}, {10, 10}, {{0, 0}, {10, 0}, {20, 0}}};
        return root.add<Sprite>(Sheet(engine, "sheet.png", layout), std::move(sequences));
    }
};

TEST_F(TimeTest, TheClockSkipsLongPausesAndStandsStillWhileSuspended) {
    // Added as it stands, the NaN would spoil the sum for good and the negative time would turn
    // the clock back. Neither happens, the five seconds are not taken in full, and the hour
    // suspended adds nothing.
    for (const Duration elapsed : {Duration(5s), Duration(-1s), Duration(NAN)}) frame(elapsed);
    suspend();
    wait(1s);
    resume(1h);
    EXPECT_EQ(engine.clock.now().count(), 100);
}

TEST_F(TimeTest, AFrameRunsTimersThenTweensThenListeners) {
    // Registered in the reverse of the expected order, so that the order of registration can't
    // produce the result.
    node.on_frame(note("frame"));
    node.tween(node, {.x = 1}, 0ms).then(note("tween "));
    node.after(0ms, note("timer "));
    frame();
    EXPECT_EQ(log, "timer tween frame");
}

TEST_F(TimeTest, TimersFireAsOftenAsTheyFellDueTheEarliestFirst) {
    // Due within the 100 ms: z at 0, b at 20, a at 30, b at 40, a at 60 and a at 90. A period of
    // zero fires once in the frame instead of endlessly, and a count of zero not at all.
    node.every(30ms, forever, note("a"));
    node.every(20ms, 2, note("b"));
    node.every(0ms, forever, note("z"));
    node.every(1ms, 0, note("never"));
    frame(100ms);
    EXPECT_EQ(log, "zbabaa");
}

TEST_F(TimeTest, WhatTakesNoTimeCompletesOnTheNextFrame) {
    // The outer timer runs in frame 1. What it creates waits for frame 2, so a callback that keeps
    // scheduling at no delay can't hold up a frame.
    node.after(0ms, [&] {
        for (const Duration time : {Duration(0), Duration(-5), Duration(NAN)}) {
            node.after(time, note_frame());
            node.tween(node, {.x = 7}, time).then(note_frame());
        }
    });
    wait(100ms);
    EXPECT_THAT(frames, AllOf(SizeIs(6), Each(2)));
    EXPECT_EQ(node.x, 7);
}

TEST_F(TimeTest, AChainOfStepsLastsTheSumOfItsTimes) {
    // Twenty rounds of 21 + 29 ms make one second, frame 60. Rounding each part up to whole frames
    // would take 2 + 2 frames a round and end at frame 80, so the time left over has to carry on
    // into the next part.
    std::function<void(int)> step = [&](int left) {
        if (left == 0) return note_frame()();
        node.tween(node, {.x = 1}, 21ms).then([&, left] {
            node.after(29ms, [&, left] { step(left - 1); });
        });
    };
    step(20);
    node.after(1s, note_frame());
    wait(2s);
    EXPECT_THAT(frames, ElementsAre(60, 60));
}

TEST_F(TimeTest, NamedTasksPauseResumeAndCancel) {
    node.after("bell", 100ms, note_frame());
    node.tween("slide", node, {.x = 60}, 100ms).then(note_frame());
    node.after(Actor::main_timer, 100ms, note("cancelled"));
    node.cancel_timer();
    node.cancel_transition("unknown");
    // Of the 200 ms only the first and last 50 count, so the slide stands at half of 60 while
    // paused and both tasks end at frame 12. Pausing twice changes nothing.
    for (const bool paused : {false, true, true, false}) {
        node.timers.set_all_paused(paused);
        node.transitions.set_all_paused(paused);
        wait(50ms);
        if (paused) {
            EXPECT_NEAR(node.x, 30, 0.01);
        }
    }
    EXPECT_THAT(frames, ElementsAre(12, 12));
    EXPECT_EQ(log, "");
}

TEST_F(TimeTest, OfTwoTweensOnOnePropertyTheLaterWins) {
    node.tween(node, {.x = 100, .y = 100}, 1s, easing::in_quad).then(note("first"));
    wait(500ms);
    // Half the time squared is a quarter of 100.
    EXPECT_NEAR(node.x, 25, 0.01);
    // The new tween takes over x alone; y still reaches 100 and the first tween still reports its
    // end. The scale sets both axes, then scale_y overrides one.
    node.tween(node, {.x = -10, .scale = 2, .scale_y = 3}, 100ms);
    wait(500ms);
    EXPECT_EQ(node.position(), (Vec2{-10, 100}));
    EXPECT_EQ((Vec2{node.scale_x, node.scale_y}), (Vec2{2, 3}));
    EXPECT_EQ(log, "first");
}

TEST_F(TimeTest, ASpriteLoopsOrRestsOnItsLastFrame) {
    Sprite& sprite = new_sprite({{"loop", {1, 2, 3}, 150ms}, {"once", {3, 2}, 100ms, false}});
    sprite.pass_ended.connect(sprite, note("|"));
    const auto watch = [&] {
        sprite.play();
        // Each frame is logged before its 50 ms pass, so the pass's end shows up between the third
        // and fourth digits of the loop, and after the second of the sequence that rests.
        for (int i = 0; i < 4; ++i) {
            log += std::to_string(sprite.frame());
            wait(50ms);
        }
        return std::exchange(log, {});
    };
    EXPECT_EQ(watch(), "123|1");
    sprite.set_sequence("once");
    EXPECT_EQ(watch(), "32|22");
    EXPECT_FALSE(sprite.is_playing());
    EXPECT_THROW(sprite.set_sequence("unknown"), std::invalid_argument);
}

TEST_F(TimeTest, ASpriteStartedByATimerTakesItsWholeTime) {
    Sprite& sprite = new_sprite({{"once", {1, 2}, 100ms, false}});
    sprite.pass_ended.connect(sprite, note_frame());
    node.after(100ms, [&] { sprite.play(); });
    // A looping sequence this short would have countless passes in one frame; the frame must end
    // all the same.
    new_sprite({{"absurdly fast", {1, 2}, Duration(1e-30)}}).play();
    wait(1s);
    // Started at 100 ms, it ends 100 ms later, at frame 12.
    EXPECT_THAT(frames, ElementsAre(12));
}

TEST(EasingTest, EveryNamedCurveRunsFromZeroToOneWithoutAJump) {
    for (const std::string ends : {"in", "out", "inOut"}) {
        for (const char* family :
             {"Quad", "Cubic", "Quart", "Sine", "Expo", "Back", "Elastic", "Bounce"}) {
            SCOPED_TRACE(ends + family);
            const Easing curve = easing::named(ends + family);
            // An unknown name falls back to linear, so this shows that the name was recognised.
            EXPECT_NE(curve, easing::linear);
            EXPECT_NEAR(curve(0), 0, 1e-5);
            EXPECT_NEAR(curve(1), 1, 1e-5);
            // Stops short of 1 so that the second sample stays in range. A change of 0.02 in a
            // step of 0.001 leaves room for steep curves but not for a jump.
            for (float t = 0; t < 0.999f; t += 0.001f)
                ASSERT_NEAR(curve(t), curve(t + 0.001f), 0.02);
        }
    }
    EXPECT_FLOAT_EQ(easing::named("outQuad")(0.5f), 0.75f);
    EXPECT_FLOAT_EQ(easing::named("inOutQuad")(0.25f), 0.125f);
    // The curve overshoots its target by about a tenth here before it settles at 1.
    EXPECT_NEAR(easing::out_back(0.58f), 1.1, 0.001);
    EXPECT_EQ(easing::named("sidewaysQuad"), easing::linear);
}

}  // namespace
}  // namespace dovrana
