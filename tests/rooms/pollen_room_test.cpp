/*
 * Treats the pollen patient by touch and checks when rubbing, syrup and spray score, and what a
 * tool does once its step is done. Distance rubbed reaches the progress bar divided by 30, so the
 * tests convert by that factor. Tests that use the spray solve its puzzle first, which scores
 * nothing by itself.
 */
#include "rooms/pollen/pollen_room.hpp"

#include "moves/solvers.hpp"
#include "moves/treatments.hpp"

namespace dovrana {
namespace {

class PollenRoomTest : public RoomTest<PollenRoom> {
protected:
    static constexpr Vec2 cream_on_arm{-45, -180};

    void mix_spray() { solve(player, "spray", solve_spray); }
};

TEST_F(PollenRoomTest, RubbingCountsOnlyOnTheBodyAndComingBackCountsTheJump) {
    apply(player, "cream", cream_on_arm);
    ASSERT_TRUE(player.sees("hand.png"));
    // The bar's length is captured when the lambda is made, so a later call gives the distance
    // rubbed since then.
    const auto rubbed = [&, before = room.progress_bar().progressLength] {
        return 30 * (room.progress_bar().progressLength - before);
    };
    player.down(room.feet() + Vec2{0, -200});
    EXPECT_FALSE(player.sees("hand.png"));
    player.move(room.feet() + Vec2{120, -100});
    EXPECT_EQ(rubbed(), 0);
    player.move(room.feet() + Vec2{0, -50});
    // The last point on the body is kept while the finger is off it: {0, -200} to {0, -50} is 150,
    // whereas the path by way of {120, -100} would be about 286.
    EXPECT_NEAR(rubbed(), 150, 0.01);
    player.up();
    EXPECT_TRUE(player.sees("hand.png"));
}

TEST_F(PollenRoomTest, RubbingLastLeavesAFaintRash) {
    for (const char* tool : {"syrup", "flanel", "spray", "cream"}) play_step(player, tool);
    EXPECT_FALSE(room.is_open());
    EXPECT_TRUE(wears("red_rash"));
    EXPECT_LT(room.patient().skeleton.temp_alpha("red_rash", "allergic_r_leg"), 0.1f);
    EXPECT_THAT(animation(), testing::StartsWith("winning_"));
}

TEST_F(PollenRoomTest, ToolsTakenAgainScoreNothing) {
    // The spray is left out, which keeps the room open for tools to be taken again.
    for (const char* tool : {"cream", "syrup", "flanel"}) play_step(player, tool);
    EXPECT_FALSE(wears("red_rash"));
    const double steps = steps_done(player);
    for (const auto& [tool, place] :
         {std::pair{"cream", cream_on_arm}, {"syrup", {0, -300}}, {"flanel", {0, -250}}}) {
        take(player, tool);
        carry(player, place);
        player.wait(3s);
        // A spent syrup stays at {0, -300}, where it was put, instead of snapping to the mouth at
        // {-15, -283}.
        EXPECT_LT(distance(room.toolActive->position(), room.feet() + place), 0.01f) << tool;
        player.up();
    }
    EXPECT_EQ(steps_done(player), steps);
}

TEST_F(PollenRoomTest, TheSyrupSnapsToTheMouthFromFarAwayAndScoresAtItsThirdDrop) {
    take(player, "syrup");
    carry(player, {140, -400}, frame_time);
    EXPECT_EQ(room.toolActive->position(), room.feet() + (Vec2{-15, -283}));
    // The third drop scores between 1450 and 1550 ms after the carry.
    player.wait(1450ms);
    EXPECT_FALSE(room.syrup_cured);
    player.wait(100ms);
    EXPECT_TRUE(room.syrup_cured && room.toolActive);
}

TEST_F(PollenRoomTest, ASprayHeldStillWorksAndTurnsThePatient) {
    mix_spray();
    EXPECT_EQ(steps_done(player), 0);
    take(player, "spray");
    EXPECT_TRUE(player.is_playing("spray_loop"));
    EXPECT_EQ(player.engine.particles.find_type("spray_particles2") != nullptr,
              room.popup_colors.size() == 3);

    carry(player, {80, -130}, frame_time);
    EXPECT_EQ(animation(), "spray_r_start");
    carry(player, {20, -130}, frame_time);
    EXPECT_EQ(animation(), "spray_r_to_l");
    // Read after both turns, so that the measured second holds no movement of the finger. The
    // growth expected from it is 34.28.
    const double before = room.progress_bar().progressLength;
    player.wait(1s);
    EXPECT_NEAR(room.progress_bar().progressLength - before, 60 * 102.84 / 6 / 30, 0.01);

    player.wait(1s);
    EXPECT_TRUE(room.pollen_cured && !room.toolActive);
    EXPECT_FALSE(player.is_playing("spray_loop"));
}

TEST_F(PollenRoomTest, TheCreamStillDabsAfterThePuzzleHasClearedEveryEffect) {
    mix_spray();
    apply(player, "cream", cream_on_arm);
    EXPECT_GT(player.engine.particles.find_emitter("BalmEmitter1")->particles().size(), 8u);
}

}  // namespace
}  // namespace dovrana
