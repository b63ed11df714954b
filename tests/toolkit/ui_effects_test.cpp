/*
 * Runs bounces, moves, fades and shakes on one rectangle and checks its properties at chosen
 * times. The fixture starts the game in debug mode; `track` lets game time pass and samples a
 * property, its waits adding up from sample to sample. `note` makes callbacks that add a letter to
 * `notes`, whose text shows which of them ran and in what order.
 */
#include "engine/shapes.hpp"
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

using namespace testing;

class Effects : public BareGameTest {
protected:
    Context& start_debug_build() {
        options.debug = true;
        return start();
    }

    /// A property of the node after each of these times in turn.
    std::vector<float> track(float Node::*property, const std::vector<Duration>& times) {
        std::vector<float> values;
        for (const Duration time : times) {
            game->wait(time);
            values.push_back(node.*property);
        }
        return values;
    }

    static auto runs_through(std::vector<float> values, float tolerance = 0.001f) {
        return Pointwise(FloatNear(tolerance), values);
    }

    Callback note(char letter) {
        return [this, letter] { notes += letter; };
    }

    // The order of these members matters: `effects` starts the game, and only then is there a
    // stage on which to put `node`.
    UiEffects& effects = start_debug_build().ui_effects;
    Node& node = game->engine.stage.root.new_rect({40, 20}, colors::red, {100, 100});
    std::string notes;
};

TEST_F(Effects, TheHouseBounceShowsItsNodeAndCallsBackAFrameAfterItsEnd) {
    node.visible = false;
    effects.house_bounce(
        node, bounce_times::steady,
        {.step_callbacks = {note('1'), {}, note('3'), note('4'), note('5')}, .callback = note('!')},
        0.85f);
    EXPECT_TRUE(node.visible);
    EXPECT_THAT(track(&Node::scale_y, {100ms, 100ms, 100ms, 50ms, 50ms}),
                runs_through({1.2f, 0.9f, 1.1f, 0.95f, 0.85f}));
    // The second callback is empty and the fifth does not run: the last step reports through
    // `callback` alone, a frame later.
    EXPECT_EQ(notes, "134");
    game->frame();
    EXPECT_EQ(notes, "134!");
}

TEST_F(Effects, ABounceTakesItsAxesAndCurves) {
    effects.bounce(node, {.times = {100ms},
                          .scales = {2},
                          .flipped = -1,
                          .y_fixed = true,
                          .start_scale_x = 0,
                          .start_scale_y = 3,
                          .chain = {.easings = {[](float t) { return t * t; }}}});
    // Half way the squared easing gives 0.25, and a quarter of the way from 0 to -2 is -0.5;
    // `flipped` has turned the scale 2 into -2. `y_fixed` holds the height at its start of 3.
    EXPECT_THAT(track(&Node::scale_x, {50ms, 50ms}), runs_through({-0.5f, -2}));
    EXPECT_EQ(node.scale_y, 3);
}

TEST_F(Effects, AChainReplacesTheOneOfItsNameOnly) {
    effects.house_bounce(node, bounce_times::slow, {.callback = note('a')});
    effects.bounce_alpha(node, {{100ms}, {0}, {.callback = note('b'), .name = "transition"}});
    game->wait(50ms);
    // Neither this move nor the house bounce was given a name, so the move replaces it and `a` is
    // never noted. The fade, named `transition`, runs on beside it.
    effects.bouncexy(node, {{100ms}, {1}, {1}, false, {.callback = note('c')}});
    game->wait(1s);
    EXPECT_EQ(notes, "bc");
}

TEST_F(Effects, ALoopCallsBackOnlyForItsStop) {
    effects.bounce(
        node,
        {.times = {100ms, 50ms}, .scales = {2, 3}, .chain = {.loop = true, .callback = note('a')}});
    EXPECT_THAT(track(&Node::scale_x, {100ms, 50ms, 100ms, 1500ms}), runs_through({2, 3, 2, 2}));
    // Stopping replaces the loop with a way back to rest, x to 1 and y to the given 0.85, and only
    // the callback passed with the stop is called.
    effects.bounce(node, {.end_scale_y = 0.85f,
                          .chain = {.callback = note('b'), .action = EffectAction::stop}});
    EXPECT_EQ(notes, "");
    game->wait(1s);
    EXPECT_EQ(notes, "b");
    EXPECT_EQ((Vec2{node.scale_x, node.scale_y}), (Vec2{1, 0.85f}));
}

TEST_F(Effects, MovesAreStepsOrPlacesAndAStepOfNoTimeJumps) {
    effects.bouncexy(node, {{50ms, 50ms}, {10, 20}, {0, 0}});
    EXPECT_THAT(track(&Node::x, {50ms, 50ms}), runs_through({110, 130}));
    // With the last value true the numbers are places, so y goes to 10 and 20. As steps they add
    // up from where the node stands, as x did above: 100, 110, 130.
    effects.bouncexy(node, {{50ms, 50ms}, {0, 0}, {10, 20}, true});
    EXPECT_THAT(track(&Node::y, {50ms, 50ms}), runs_through({10, 20}));
    effects.bounce_alpha(node, {{0ms, 100ms}, {0.2f, 1}});
    EXPECT_THAT(track(&Node::alpha, {frame_time, 100ms}), runs_through({0.2f, 1}));
}

TEST_F(Effects, ACallbackMayDestroyTheNode) {
    // Destroying the node in mid-effect has to drop the steps and callbacks still to come; an `a`
    // would show that the chain went on.
    const Callback destroy = [this] { node.destroy(); };
    effects.house_bounce(node, bounce_times::quick,
                         {.step_callbacks = {destroy}, .callback = note('a')});
    Node& other = game->engine.stage.root.new_group();
    effects.shake(other, {.turn_callback = [&] { other.destroy(); }});
    game->wait(1s);
    EXPECT_EQ(notes, "");
    EXPECT_EQ(game->engine.tweens.count(), 0);
}

TEST_F(Effects, BadListsAreRefusedWithADebugLine) {
    const auto complains = [this](const std::string& text) {
        EXPECT_THAT(take_printed(), ElementsAre("UI EFFECTS: " + text));
    };
    take_printed();
    node.visible = false;
    effects.bounce(node, {.scales = {1}});
    complains("Times table not provided!");
    effects.bounce(node, {.times = {1s}, .scales_x = {1}});
    complains("Scales table (y) not provided!");
    effects.bounce(node, {.times = {1s, 1s}, .scales = {1}});
    complains("Lenghts of times and scales tables must match!");
    effects.bouncexy(node, {{1s}, {}, {1}});
    complains("Offsets x table not provided!");
    effects.bouncexy(node, {{1s}, {1}, {1, 2}});
    complains("Lenghts of times and y offsets tables must match!");
    effects.bounce_alpha(node, {{1s}, {1, 2}});
    complains("Lenghts of times and scales tables must match!");
    node.destroy();
    effects.shake(node);
    complains("No object!");
    EXPECT_FALSE(node.visible);
    EXPECT_EQ(game->engine.tweens.count(), 0);
}

TEST_F(Effects, AShakeSwingsEverLessAboutItsPivotAndThenPutsTheNodeBack) {
    const Rect at_rest = node.bounds();
    effects.shake(node, {.angle = 16,
                         .time_min = 4s,
                         .loops = 2,
                         .angle_decrease_factor = 0.5f,
                         .yReference_offset = 10,
                         .turn_callback = note('t'),
                         .callback = note('!')});
    // The node moves 10 down to turn about another point, yet its bounds stay put. A cycle of 4 s
    // is 1 s out, 2 s across and 1 s back, and each turn has half the angle of the one before: 16,
    // -8, 4, -2.
    EXPECT_EQ(node.y, 110);
    EXPECT_EQ(node.bounds(), at_rest);
    EXPECT_THAT(track(&Node::rotation, {1s, 2s, 1s, 1s, 2s, 1s}),
                runs_through({16, -8, 0, 4, -2, 0}, 0.3f));
    EXPECT_EQ(notes, "tttt!");
    EXPECT_EQ(node.y, 100);
    EXPECT_EQ(node.bounds(), at_rest);
}

TEST_F(Effects, AHalfShakeGoesOutAndBackUntilItIsStopped) {
    effects.shake(node, {.time_min = 2s, .half_shake = true, .turn_callback = note('t')});
    EXPECT_THAT(track(&Node::rotation, {1s, 1s, 1s}), runs_through({10, 0, 10}, 0.3f));
    effects.shake(node, {.callback = note('!'), .action = EffectAction::stop});
    EXPECT_THAT(track(&Node::rotation, {1s}), runs_through({0}));
    EXPECT_EQ(notes, "tt!");
}

TEST_F(Effects, EveryCycleOfAShakeDrawsItsOwnLength) {
    std::vector<Duration> turns;
    effects.shake(node, {.time_min = 4s, .time_max = 6s, .loops = 6, .turn_callback = [&] {
                             turns.push_back(game->engine.clock.now());
                         }});
    game->wait(36s);
    ASSERT_THAT(turns, SizeIs(12));
    std::vector<double> cycles;
    // The turns come at one and three quarters of a cycle, hence half a cycle apart. Cycles of
    // 4000 to 6000 ms are 5000 give or take 1000; the other 40 ms allow for turns that are noticed
    // only on a frame.
    for (std::size_t i = 0; i < 12; i += 2) cycles.push_back(2 * (turns[i + 1] - turns[i]).count());
    EXPECT_THAT(cycles, Each(DoubleNear(5000, 1040)));
    const auto [least, most] = std::minmax_element(cycles.begin(), cycles.end());
    EXPECT_GT(*most - *least, 200);
}

TEST_F(Effects, ABoundShakeGoesOnFromWhereItWasKept) {
    node.rotation = 3;
    const auto shake = effects.add_shake_effect(
        node, {.time_min = 400ms, .loops = 1, .xReference_offset = 5, .callback = note('!')});
    shake->start_shake();
    EXPECT_THAT(track(&Node::rotation, {100ms, 100ms}), runs_through({10, 0}));
    shake->stop_shake(true);
    EXPECT_THAT(track(&Node::rotation, {1s}), runs_through({0}));
    // What was kept is the swing and not the moment in it: the way to -10 takes its full 200 ms,
    // though half of it had run before the stop. It ends at 3, the rotation the node had at first.
    shake->start_shake();
    EXPECT_THAT(track(&Node::rotation, {200ms, 100ms}), runs_through({-10, 3}));
    shake->stop_shake();
    EXPECT_EQ(notes, "!");
    EXPECT_EQ(node.x, 100);

    node.destroy();
    game->frame();
    // The effect may outlive its node; starting it then adds no tween.
    shake->start_shake();
    EXPECT_EQ(game->engine.tweens.count(), 0);
}

}  // namespace
}  // namespace dovrana
