/*
 * Checks the particle system by running emitters for a set time and reading back the count,
 * position, alpha and scale of their particles, or the pixels drawn. The emit() helper makes the
 * type "P" and the emitter "E" anew on each call, and a new "E" takes the place of the old one
 * together with its particles. Particles move on only as frames pass, so a test can still change
 * an emitter between emit() and the first wait.
 */
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

#include <set>

namespace dovrana {
namespace {

constexpr Vec2 middle{160, 240};

class ParticlesTest : public EngineTest {
public:
    ParticlesTest() {
        write_image("dot.png", 8, 8, colors::white);
        particles.start_auto_update();
    }

    /// A started emitter "E" of the type "P". As it stands, it gives one particle.
    Emitter& emit(ParticleType type, float rate = 10, Duration duration = 100ms,
                  Duration delay = {}) {
        if (type.imagePath.empty()) type.imagePath = {"dot.png"};
        particles.create_type("P", std::move(type));
        Emitter& emitter = particles.create_emitter("E", {.position = middle});
        emitter.attach("P", rate, duration, delay);
        emitter.start();
        return emitter;
    }

    Particles& particles = engine.particles;
};

TEST_F(ParticlesTest, AnEmissionGivesTheSameNumberAtAnyFrameRate) {
    struct Case {
        float rate;
        Duration duration;
        std::size_t count;
    };
    // Each count is the rate times the duration, such as 7.5 * 0.4 = 3.
    for (const auto& [rate, duration, count] :
         {Case{10, 100ms, 1}, {7.5f, 400ms, 3}, {30, 500ms, 15}, {200, 500ms, 100}, {0, 1s, 0}}) {
        for (const Duration step : {frame_time, Duration(7ms), Duration(100ms)}) {
            const Emitter& emitter = emit({}, rate, duration, 100ms);
            // Still within the delay of 100 ms. The zero also shows that the particles of the
            // round before went with their emitter.
            frame(99ms);
            EXPECT_EQ(particles.count(), 0u);
            // Steps of 100 ms cover a whole emission in a few frames. The limit of 200 ends the
            // loop even if the emitter never stops.
            for (int i = 0; i < 200 && emitter.is_active(); ++i) frame(step);
            EXPECT_FALSE(emitter.is_active());
            EXPECT_EQ(particles.count(), count) << rate << " a second, steps of " << step.count();
        }
    }
}

TEST_F(ParticlesTest, ALoopRunsUntilStoppedUnlessStartedForOneShot) {
    Emitter& emitter = emit({.lifeTime = 10s});
    emitter.loop = true;
    wait(1s);
    emitter.stop();
    wait(1s);
    // Ten rounds of 100 ms with one particle each, and none after the stop. They live for 10 s, so
    // none has died yet.
    EXPECT_EQ(particles.count(), 10u);

    emitter.clear();
    emitter.set_rate("P", 50);
    // `loop` is still set, but a one-shot start overrides it: 50 a second for 100 ms give 5, not
    // 50.
    emitter.start(true);
    wait(1s);
    EXPECT_EQ(particles.count(), 5u);
    wait(10s);
    EXPECT_EQ(particles.count(), 0u);
}

TEST_F(ParticlesTest, FliesByHeadingSpeedDragAndWeight) {
    struct Case {
        ParticleType type;
        float heading;
        Vec2 way;
    };
    // Heading 0 is up and 90 is right, with y growing downwards. A change of -0.7 slows the
    // particle exponentially: in one second it covers 100 * (1 - e^-0.7) / 0.7, about 72, where an
    // even slowdown would give 65. Weight pulls down whatever the heading.
    for (const auto& [type, heading, way] :
         {Case{{.velocityStart = 100}, 0, {0, -100}},
          {{.velocityStart = 100}, 90, {100, 0}},
          {{.velocityStart = -100}, 0, {0, 100}},
          {{.velocityStart = 100, .velocityChange = -0.7f}, 270, {-72, 0}},
          {{.weight = 0.25f}, 90, {0, 100}}}) {
        Emitter& emitter = emit(type);
        emitter.rotation = heading;
        wait(1s);
        EXPECT_LT(distance(emitter.particles().at(0).position(), middle + way), 2) << heading;
    }
}

TEST_F(ParticlesTest, ABurstFromARingOpensOutwardWithinItsSpeeds) {
    const Emitter& emitter = emit({.velocityStart = 10,
                                   .velocityVariation = 10,
                                   .directionVariation = 360,
                                   .emissionShape = ParticleType::ring,
                                   .emissionRadius = 15},
                                  5000, 10ms);
    wait(1s);
    std::set<int> quadrants;
    for (const Particle& one : emitter.particles()) {
        // The variation adds 0 to 10 to the speed, so after a second the particles are 15 + 10 to
        // 15 + 20 from the middle. One that flew inward from the ring would be much nearer.
        EXPECT_NEAR(distance(middle, one.position()), 30, 5.2);
        quadrants.insert(static_cast<int>(angle_between(middle, one.position()) / 90));
    }
    // Dividing the angle by 90 gives 0 to 3, so four values mean that the burst went all round.
    EXPECT_EQ(quadrants.size(), 4u);
}

TEST_F(ParticlesTest, FadesInAndOutAndShrinksOverItsWholeLife) {
    // Alpha rises from 0.2 to 0.7 in the first half second, then falls by 1 a second: back to 0.2
    // after 1 s, and to nothing at 1.2 s, when the particle ends.
    const Emitter& faded =
        emit({.alphaStart = 0.2f, .fadeInSpeed = 1, .fadeOutSpeed = -1, .fadeOutDelay = 500ms});
    wait(1s);
    EXPECT_NEAR(faded.particles().at(0).alpha(), 0.2, 0.01);
    wait(250ms);
    EXPECT_EQ(particles.count(), 0u);

    const Emitter& dab = emit({.scaleStart = 0.1f,
                               .scaleMax = 0.5f,
                               .scaleInSpeed = 1,
                               .scaleOutSpeed = -0.5f,
                               .scaleOutDelay = 1s,
                               .lifeTime = 9s});
    wait(5s);
    // The scale reaches its limit of 0.5 after 0.4 s and shrinks from 1 s on. At 5 s, half of the
    // remaining 8 s has gone and so has half the scale. Taken as 0.5 a second, the shrinking would
    // have been over at 2 s.
    EXPECT_NEAR(dab.particles().at(0).scale(), 0.25, 0.01);
}

TEST_F(ParticlesTest, OutsideTheScreenOnlyThoseOnTheirWayInLive) {
    Emitter& emitter = emit({.velocityStart = -400, .lifeTime = 10s, .killOutsideScreen = true});
    // A negative speed at heading 0 flies down. The particle starts above the screen, is at about
    // y = 100 after 1 s, and at 2.5 s would be at 700, below the lower edge of 480.
    emitter.y = -300;
    wait(1s);
    EXPECT_EQ(particles.count(), 1u);
    wait(1500ms);
    EXPECT_EQ(particles.count(), 0u);
}

TEST_F(ParticlesTest, StaysWhereItWasLaidAndIsDrawnAtTheEmittersDepth) {
    SKIP_UNLESS_DRAWING();
    root.new_rect({320, 480}, colors::blue, middle);
    Group& layer = root.new_group({-100, 0});
    root.new_rect({10, 10}, colors::green, {60, 240});
    Emitter& emitter = emit({.blendMode = Blend::add, .colorStart = colors::red});
    // The layer's offset of -100 puts the emitter at x = 60 on the screen, beneath the green
    // square, which was added after the layer.
    layer.insert(emitter);
    frame();
    // Moves the emitter to the middle. Its particle stays at 60, so the middle is still plain
    // blue.
    emitter.x += 100;
    frame();
    EXPECT_THAT(snapshot().at({70, 240}), is_about(255, 0, 255));
    EXPECT_THAT(snapshot().at({60, 240}), is_about(0, 255, 0));
    EXPECT_THAT(snapshot().at(middle), is_about(0, 0, 255));

    // Now the emitter is above the green square, and red added to green gives yellow. The particle
    // has kept its place on the screen although its emitter changed groups.
    root.insert(emitter);
    frame();
    EXPECT_THAT(snapshot().at({60, 240}), is_about(255, 255, 0));

    // The area starts at x = 100 and cuts the particle off at once, without another frame.
    particles.find_type("P")->drawArea = Rect{100, 0, 320, 480};
    EXPECT_THAT(snapshot().at({70, 240}), is_about(0, 0, 255));
}

TEST_F(ParticlesTest, FollowsANodeOfAnotherGroupWithAnEvenTrail) {
    Group& star = root.new_group({100, 0}).new_group();
    Emitter& emitter = emit({}, 600, 1s);
    emitter.follow(&star, {0, 5});
    star.x = 50;
    frame();
    std::set<long> places;
    for (const Particle& one : emitter.particles()) places.insert(std::lround(one.position().x));
    // One frame of a sixtieth of a second emits 10 particles while the star goes from 100 to 150.
    // Each is laid where the star was at its own moment, 5 apart, and not all at the end of the
    // way.
    EXPECT_THAT(places, testing::ElementsAre(100, 105, 110, 115, 120, 125, 130, 135, 140, 145));

    star.destroy();
    wait(100ms);
    // The emitter stays where it last followed the star to, with the offset of 5.
    EXPECT_EQ(emitter.position(), (Vec2{150, 5}));
}

TEST_F(ParticlesTest, EveryWayOfRemovalIsSafeInMidEmission) {
    const std::function<void(Group&)> removals[] = {
        [&](Group& layer) { layer.destroy(); },
        [&](Group&) { particles.delete_emitter("E"); },
        [&](Group&) { particles.clean_up(); },
    };
    for (const auto& remove : removals) {
        Group& layer = root.new_group();
        layer.insert(emit({}, 100, 1s));
        wait(100ms);
        ASSERT_GT(particles.count(), 0u);
        remove(layer);
        frame();
        EXPECT_EQ(particles.find_emitter("E"), nullptr);
        EXPECT_EQ(particles.count(), 0u);
    }
    // Only the last removal, clean_up(), takes the types away as well.
    EXPECT_EQ(particles.find_type("P"), nullptr);

    const Handle<Emitter> replaced = emit({});
    const Emitter& emitter = emit({}, 100, 1s);
    EXPECT_FALSE(replaced);
    frame();
    // The emitter outlives its type, but stops and loses its particles.
    particles.delete_type("P");
    frame();
    EXPECT_FALSE(emitter.is_active());
    EXPECT_EQ(particles.count(), 0u);
}

TEST_F(ParticlesTest, AMissingPictureIsOneErrorLine) {
    emit({.imagePath = {"gone.png"}}, 100, 1s);
    wait(500ms);
    EXPECT_EQ(particles.count(), 0u);
    // By now 50 particles have been due, yet the failure is reported once.
    EXPECT_THAT(take_errors(), testing::ElementsAre(testing::HasSubstr("gone.png")));
}

}  // namespace
}  // namespace dovrana
