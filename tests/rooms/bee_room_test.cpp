/*
 * Plays the bee room through a simulated player who picks up tools, carries them and lifts the
 * finger, then checks the steps done, sounds, animations and pictures. The tests stress what
 * should count only once, and touches that end early.
 */
#include "rooms/bee/bee_room.hpp"

#include "moves/thorns.hpp"

namespace dovrana {
namespace {

using BeeRoomTest = RoomTest<BeeRoom>;

TEST_F(BeeRoomTest, ThornComesOutOnceByPullingOrByLettingGo) {
    take(player, "tweezers");
    const auto thorns = thorn_places_shown(player);
    reach_thorn(player, thorns[0]);
    EXPECT_TRUE(player.is_playing("bee_thorn_grab"));
    carry(player, thorns[0] + Vec2{-95, 16}, frame_time);
    EXPECT_EQ(steps_done(player), 0) << "75 units are not far enough";
    // Ten units further than the carry above, and the thorn comes out while the finger is still
    // down.
    carry(player, thorns[0] + Vec2{-105, 16}, frame_time);
    EXPECT_DOUBLE_EQ(steps_done(player), 1);

    // This thorn is already out, so letting go over it adds no step.
    reach_thorn(player, thorns[0]);
    player.up();
    EXPECT_DOUBLE_EQ(steps_done(player), 1);

    take(player, "tweezers");
    reach_thorn(player, thorns[1]);
    // A cancelled touch pulls the thorn just as lifting the finger does.
    player.cancel();
    EXPECT_DOUBLE_EQ(steps_done(player), 2);
    EXPECT_FALSE(room.thorns_cured);
}

TEST_F(BeeRoomTest, SyringeInjectsOnceEvenIfTheFingerLifts) {
    // The second round repeats the whole injection, and the count must stay at 1.
    for (int tries = 0; tries < 2; ++tries) {
        take(player, "syringe");
        carry(player, {-57, -190});
        player.up();
        player.wait(800ms);
        EXPECT_DOUBLE_EQ(steps_done(player), 1);
        EXPECT_FALSE(room.toolActive);
    }
}

TEST_F(BeeRoomTest, MaskPutOnBeforeTheOpeningAnimationsStillComesOff) {
    take(player, "breathing_machine");
    carry(player, {-90, -250});
    // Guards the premise: later than this, the mask would no longer be early.
    ASSERT_LT(player.engine.clock.now(), 1s);
    player.up();
    EXPECT_TRUE(player.is_playing("bee_respirator_loop"));
    EXPECT_TRUE(player.wait_until([&] { return !room.toolActive; }, 10s));
    EXPECT_DOUBLE_EQ(steps_done(player), 1);
    EXPECT_FALSE(player.is_playing("bee_respirator_loop"));
    EXPECT_FALSE(player.find("mask.png"));
}

TEST_F(BeeRoomTest, BeeFleesFromTheFingerAndFliesOnOnOnePath) {
    const std::size_t tweens = player.engine.census().tweens;
    for (int taps = 0; taps < 3; ++taps) player.tap(room.bee().position());
    ASSERT_TRUE(player.wait_until([&] { return room.bee().scale_x == -1; }, 500ms));
    EXPECT_EQ(room.bee().position(), (Vec2{330, 100}));
    // Three taps leave as many tweens as before, so a new flight replaces the old one instead of
    // running beside it.
    EXPECT_EQ(player.engine.census().tweens, tweens);
}

TEST_F(BeeRoomTest, NextButtonOpensTheWinCard) {
    room.layer("ui").add<NextButton>(room, Vec2{260, 420});
    room.raise("ui");
    player.wait(600ms);
    player.tap({260, 420});
    player.wait(2s);
    EXPECT_TRUE(player.sees("good_job.png"));
    EXPECT_FALSE(player.sees("nutton_next.png"));
}

}  // namespace
}  // namespace dovrana
