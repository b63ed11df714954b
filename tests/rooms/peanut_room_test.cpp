/*
 * Plays the peanut room's tools through simulated touches and reads the outcome from the room, its
 * progress bar, sounds, particles and animations. take() leaves the finger down on a lifted tool,
 * carry() slides it to a place measured from the patient's feet, and play_step() treats the
 * patient with one tool from start to end. Checks on either side of a wait pin down when something
 * happens.
 */
#include "rooms/peanut/peanut_room.hpp"

#include "moves/treatments.hpp"

namespace dovrana {
namespace {

class PeanutRoomTest : public RoomTest<PeanutRoom> {
protected:
    static constexpr Vec2 over_left_eye{-33, -316};
};

TEST_F(PeanutRoomTest, ThePumpGivesBothPuffsThoughTheFingerLeaves) {
    take(player, "asthma_pump");
    carry(player, {-5, -265}, frame_time);
    player.up();
    player.wait(500ms);
    EXPECT_EQ(room.toolActive->position(), room.feet() + (Vec2{-10, -265}));
    EXPECT_TRUE(player.is_playing("pump_breath_23"));
    EXPECT_GT(player.engine.particles.count(), 0u);
    // The cure falls between 1200 and 1350 ms after the finger lifts: 500 + 700 is too soon, 150
    // more is enough.
    player.wait(700ms);
    EXPECT_FALSE(room.nose_cured);
    player.wait(150ms);
    EXPECT_TRUE(room.nose_cured);

    take(player, "asthma_pump");
    carry(player, {-5, -265});
    player.wait(2s);
    EXPECT_TRUE(room.toolActive && room.toolActive->listening);
    EXPECT_DOUBLE_EQ(steps_done(player), 1);
}

TEST_F(PeanutRoomTest, AnEyeNeedsTwoDropsInARowAndThenTheBottleHops) {
    take(player, "drops");
    carry(player, over_left_eye, frame_time);
    player.wait(1000ms);
    // Leaving the eye forfeits the first second. If it were kept, the 1300 ms below would make
    // 2300, well past a cure that takes 1300 to 1500 ms without a break.
    carry(player, {-80, -316}, frame_time);
    carry(player, over_left_eye, frame_time);
    player.wait(1300ms);
    EXPECT_FALSE(room.left_eye_cured);
    player.wait(200ms);
    EXPECT_TRUE(room.left_eye_cured && !room.right_eye_cured);
    EXPECT_EQ(animation(), "eye_drop_l_to_r");

    carry(player, over_left_eye, frame_time);
    player.wait(5s);
    EXPECT_DOUBLE_EQ(steps_done(player), 1) << "the drops count for the eye that they began in";
    EXPECT_FALSE(wears("eye_bg_red"));
}

TEST_F(PeanutRoomTest, TheFirstRubIsMeasuredFromTheOriginAndTheWipingEndsWithTheHold) {
    take(player, "flanel");
    carry(player, {0, -200}, frame_time);
    player.wait(100ms);
    // With no earlier point to measure from, the first rub counts the whole way from {0, 0}, 30
    // units to one of the bar: a place 300 away adds 10.
    EXPECT_NEAR(room.progress_bar().progressLength, length(room.feet() + Vec2{0, -200}) / 30, 0.01);
    EXPECT_TRUE(player.is_playing("peanut_wipe"));
    player.up();
    EXPECT_FALSE(player.is_playing("peanut_wipe"));
}

TEST_F(PeanutRoomTest, TheUnmixedLotionIsOnlyLiftedAndOpensNothingOnceHomeIsPressed) {
    const Tool& lotion = tool_of(player, "lotion");
    player.down(lotion.position());
    player.slide(room.feet() + Vec2{0, -100});
    EXPECT_LT(distance(lotion.position(), lotion.spec.shelf + Vec2{0, -50}), 0.01f);
    // The puzzle opens when the finger lifts, so the key has to come before up() for the release
    // to find the room given up.
    player.back();
    player.up();
    EXPECT_FALSE(room.has_puzzle());
}

TEST_F(PeanutRoomTest, TheLotionDabsInTheMixedColourAndTakesTheRashAway) {
    play_step(player, "lotion");
    const Emitter* dabs = player.engine.particles.find_emitter("BalmEmitter1");
    ASSERT_TRUE(dabs && !dabs->particles().empty());
    EXPECT_NE(room.popup_mixed_color, colors::white);
    EXPECT_EQ(dabs->particles().front().type().colorStart, room.popup_mixed_color);
    EXPECT_FALSE(wears("red_rash"));
}

TEST_F(PeanutRoomTest, HomeIsIgnoredWhileTheLastFillGrows) {
    for (const char* tool : {"drops", "flanel", "lotion", "asthma_pump"}) play_step(player, tool);
    ASSERT_TRUE(room.is_open());
    player.tap_on("button_reception.png");
    player.back();
    EXPECT_TRUE(player.wait_until([&] { return player.sees("good_job.png"); }, 2s));
}

TEST_F(PeanutRoomTest, TheIdlePromptPointsOutTheFirstToolThatIsNeeded) {
    play_step(player, "asthma_pump");
    const Tool& drops = tool_of(player, "drops");
    player.wait(8s);
    // The prompt comes between 8 and 9 seconds. The bottle cannot be taken while it is enlarged,
    // and rests at 0.85 afterwards, not at 0.8.
    EXPECT_FLOAT_EQ(drops.scale_x, 0.8f);
    ASSERT_TRUE(player.wait_until([&] { return drops.scale_x > 1; }, 1s));
    EXPECT_FALSE(drops.listening);
    EXPECT_THAT(animation(), testing::StartsWith("random_sad_"));
    player.wait(500ms);
    EXPECT_FLOAT_EQ(drops.scale_x, 0.85f);
    EXPECT_TRUE(drops.listening);
}

}  // namespace
}  // namespace dovrana
