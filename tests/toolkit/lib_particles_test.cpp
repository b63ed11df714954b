/*
 * Runs the star effects in a full engine without a scene and checks their emitters, their particle
 * types and the pixels they draw. Each call on StarEffects creates, plays, stops or deletes an
 * emitter according to its options. Settings live in the named particle type, so they carry over
 * from one burst to the next until the emitter is destroyed. Most tests share a fixture with one
 * layer to play on; the square screen needs a Harness of its own.
 */
#include "harness/harness.hpp"
#include "support/engine_fixture.hpp"
#include "support/skips.hpp"

namespace dovrana {
namespace {

using namespace testing;

// The fixture is itself a Harness, so engine, context and system are its own members. As a base it
// is built first, which the two references below rely on. Its destructor fails any test that left
// errors behind.
class Stars : public Test, public Harness {
protected:
    Stars() : Harness({.scene = "", .modules = {}}) {}
    ~Stars() override { EXPECT_THAT(system.errors, IsEmpty()); }

    // The type has to exist already, so play or request the stars before calling this.
    float speed() { return engine.particles.find_type("P_STARS")->velocityStart; }

    StarEffects& effects = context.lib_particles;
    Group& layer = engine.stage.root.new_group();
};

TEST_F(Stars, APlayDuringABurstMovesItAndItsOverridesLastUntilItIsDeleted) {
    effects.small_burst(layer, content_center);
    wait(300ms);
    effects.big_burst(layer, {100, 200});
    wait(600ms);
    // The second burst only moves the running emitter: a second emission would add to the count of
    // 8.
    EXPECT_EQ(engine.particles.count(), 8u);  // one emission, at the small burst's rate
    EXPECT_EQ(effects.stars()->position(), (Vec2{100, 200}));

    effects.small_burst(layer, content_center);
    // The speed of 50 set by the big burst outlasts it and applies to this small one too.
    EXPECT_EQ(speed(), 50);
    // When both are given, destroy wins over play: no emitter is returned and its particles
    // vanish. The next burst starts from a fresh type, with speed 10.
    EXPECT_EQ(effects.stars({.destroy = true, .play = true}), nullptr);
    EXPECT_EQ(engine.particles.count(), 0u);
    effects.small_burst(layer, content_center);
    EXPECT_EQ(speed(), 10);

    // The emitter goes down with its layer, and the next call must make a new one rather than
    // reuse the lost one.
    layer.destroy();
    EXPECT_EQ(engine.particles.find_emitter("E_STARS"), nullptr);
    EXPECT_TRUE(effects.stars({.play = true})->is_active());
}

TEST_F(Stars, TheTrailAndTheShimmerLoopAndOnlyTheTrailKeepsItsTarget) {
    Emitter* burst = effects.stars({.play = true, .target = &layer});
    Emitter* trail =
        effects.progress_stars({.play = true, .target = &layer, .target_offset = {0, 5}});
    Emitter* shimmer = effects.winning_stars({.play = true, .target = &layer});
    // Calls without options only look the emitters up; the trail must still be running afterwards.
    effects.stars();
    effects.progress_stars();
    layer.move_to(content_center);
    wait(3s);
    EXPECT_EQ(trail->position(), (content_center + Vec2{0, 5}));
    EXPECT_EQ(burst->position(), Vec2{});
    EXPECT_EQ(shimmer->position(), Vec2{});
    EXPECT_TRUE(trail->is_active() && shimmer->is_active() && !burst->is_active());
    EXPECT_FALSE(effects.winning_stars({.stop = true})->is_active());
}

TEST_F(Stars, ABurstShowsEvenOnWhite) {
    SKIP_UNLESS_DRAWING();
    // Particles that only add light would leave white unchanged, so this background shows whether
    // the stars are really visible.
    layer.new_rect(background_size, colors::white, content_center);
    effects.small_burst(layer, content_center);
    wait(600ms);
    const Snapshot screen{engine.capture(), engine.screen};
    int coloured = 0;  // square units
    for (float y = -40; y < 40; ++y) {
        for (float x = -40; x < 40; ++x) {
            const Pixel pixel = screen.at(content_center + Vec2{x, y});
            // White has green and blue at 255. The loops take 80 × 80 = 6400 samples, one per
            // square unit, and more than 200 must fall clearly below white in either channel.
            coloured += std::min(pixel.g, pixel.b) < 200;
        }
    }
    EXPECT_GT(coloured, 200);
}

TEST(StarsOnASquareScreen, KeepToTheVisibleAreaAndNotToTheBarsBeyondIt) {
    Harness game({.scene = "", .modules = {}, .host = {.screen = {640, 640}}});
    StarEffects& effects = game.context.lib_particles;
    effects.stars();
    effects.progress_stars();
    effects.winning_stars();

    // The screen is 480 units wide, of which the middle 360 are seen.
    const Rect seen{-40, -20, 360, 500};
    for (const char* name : {"P_STARS", "P_STARS_PROGRESS", "P_STARS_WINNING"}) {
        EXPECT_EQ(game.engine.particles.find_type(name)->drawArea, seen) << name;
    }
    // Half of the 360 visible units, not half of the 480 on the screen.
    EXPECT_EQ(game.engine.particles.find_type("P_STARS_WINNING")->emissionRadius, 180);
}

}  // namespace
}  // namespace dovrana
