/*
 * Checks how the physics world steps, moves nodes and reports collisions, with a ball that falls
 * onto a fixed floor. The fixture starts the physics and gives both groups their bodies, and each
 * test then runs frames and reads the ball's position or velocity. Nodes and bodies are held by
 * handles, since several tests destroy them.
 */
#include "support/engine_fixture.hpp"

namespace dovrana {
namespace {

using enum CollisionPhase;

/// A ball above a floor, on which it comes to rest at `resting_y`.
class PhysicsTest : public EngineTest {
public:
    // The floor's centre less half its thickness and the ball's radius: 307.5.
    static constexpr float resting_y = 340 - 2.5f - 30;
    // The downward speed gained in one step, 4.9.
    static constexpr float gain_per_step = 9.8f * 30 / 60;

    PhysicsTest() {
        physics.start();
        physics.add_rectangle(*floor, {320, 5}, {.bounce = 0.01f});
        body = physics.add_circle(*ball, 30, {.dynamic = true});
    }

    Physics& physics = engine.physics;
    Handle<Group> floor = root.new_group({160, 340});
    Handle<Group> ball = root.new_group({50, 0});
    Handle<Body> body;
};

TEST_F(PhysicsTest, TakesOneStepForEachSixtiethOfASecond) {
    floor->destroy();
    for (int i = 0; i < 600; ++i) {
        // Starting each frame from rest makes the steps countable: none would give 0 and two 9.8,
        // even though the frames are by turns a millisecond short and long.
        body->set_velocity({});
        frame(frame_time + (i % 2 == 0 ? -1ms : 1ms));
        ASSERT_NEAR(body->velocity().y, gain_per_step, 0.01) << "frame " << i;
    }
    body->set_velocity({});
    frame(100ms);
    EXPECT_NEAR(body->velocity().y, 6 * gain_per_step, 0.01);
}

TEST_F(PhysicsTest, RestsOnTheFloorIsLiftedAndHangsWhilePaused) {
    ball->rotation = 20;
    wait(5s);
    EXPECT_NEAR(ball->y, resting_y, 0.5);
    EXPECT_FLOAT_EQ(ball->x, 50);
    EXPECT_EQ(ball->rotation, 20);

    body->set_velocity({0, -100});
    physics.pause();
    wait(1s);
    EXPECT_NEAR(ball->y, resting_y, 0.5);
    physics.start();
    wait(333ms);
    // About 20 steps: (20 * 100 - 4.9 * 210) / 60 is some 16 upwards. The speed set before the
    // pause has been kept through it.
    EXPECT_NEAR(ball->y, resting_y - 16, 1);

    ball->move_to({200, 100});
    frame();
    EXPECT_LT(distance(ball->position(), {200, 100}), 1);
}

TEST_F(PhysicsTest, AScrolledSensorPassesThroughABodyLongAtRest) {
    wait(10s);
    Group& flower = root.new_group({200, resting_y});
    physics.add_circle(flower, 20, {.sensor = true});
    flower.on_frame([&] { flower.x -= 2; });
    std::vector<CollisionPhase> phases;
    body->collided.connect(root, [&](const Collision& collision) {
        EXPECT_EQ(&collision.other, &flower);
        // The radii add up to 50 around the ball's x of 50, so contact begins at 100 and ends at
        // 0. The flower moves 2 a frame, which leaves two frames of tolerance.
        EXPECT_NEAR(flower.x, collision.phase == began ? 100 : 0, 4);
        phases.push_back(collision.phase);
    });
    wait(3s);
    EXPECT_THAT(phases, testing::ElementsAre(began, ended));
    EXPECT_FLOAT_EQ(ball->x, 50);
}

TEST_F(PhysicsTest, ANodeMayBeDestroyedFromItsOwnCollision) {
    Group& flower = root.new_group({50, 100});
    physics.add_circle(flower, 20, {.sensor = true});
    // A second sensor in the same place, so that the ball meets both together. Once the first
    // collision has destroyed the ball, the other must not be told.
    physics.add_circle(root.new_group({50, 100}), 20, {.sensor = true});
    int calls = 0;
    body->collided.connect(root, [&](const Collision& collision) {
        ++calls;
        ball->destroy();
        collision.other.destroy();
        physics.add_circle(root.new_group(), 5);
    });
    for (int i = 0; i < 20; ++i) frame(100ms);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(body);
    // Of the floor, the ball and two sensors, the ball and one sensor are gone, and the callback
    // has added one.
    EXPECT_EQ(physics.body_count(), 3u);
}

TEST_F(PhysicsTest, ABodyEndsWithItsNodeEvenWhilePausedAndTouching) {
    wait(5s);
    body->collided.connect(root, [](const Collision&) { ADD_FAILURE() << "told of a dead node"; });
    physics.pause();
    floor->destroy();
    frame();
    physics.start();
    wait(1s);
    // The contact ended with the floor, though the world was paused: the ball falls on instead of
    // resting at 307.5.
    EXPECT_GT(ball->y, 400);
}

}  // namespace
}  // namespace dovrana
