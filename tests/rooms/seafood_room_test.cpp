/*
 * Plays the seafood room's tools and checks the patient's face, the drink, the balm and leaving in
 * the middle of a dab. Results are read from skeleton transparency, animation names, sounds and
 * the room's own state. Tests that take a tool twice show that its second use scores or dabs
 * nothing.
 */
#include "rooms/seafood/seafood_room.hpp"

#include "moves/treatments.hpp"

namespace dovrana {
namespace {

class SeafoodRoomTest : public RoomTest<SeafoodRoom> {
protected:
    static constexpr Vec2 balm_on_arm{-60, -150};

    // The sick face is a different attachment for a boy and a girl, so the patient's parameters
    // choose which one is read.
    float sick_face() const {
        const Patient& patient = room.patient();
        return patient.skeleton.temp_alpha(SkeletonData::default_skin, patient.params.is_boy()
                                                                           ? "rash/seasick_boy"
                                                                           : "rash/seasick_girl");
    }
};

TEST_F(SeafoodRoomTest, TheSickFaceFadesWithEveryStepButTheBalm) {
    // The order matters to the numbers: pills and tea take 0.2 each, the balm nothing, and the
    // nose pump, played last, the remaining 0.6.
    for (const auto& [tool, left] :
         {std::pair{"pills", 0.8f}, {"balm", 0.8f}, {"tea", 0.6f}, {"nose_pump", 0.0f}}) {
        play_step(player, tool);
        EXPECT_NEAR(sick_face(), left, 1e-5) << tool;
    }
    EXPECT_FALSE(wears("red_rash"));
    player.wait(2600ms);
    EXPECT_EQ(animation(), "idle_happy_2");
}

TEST_F(SeafoodRoomTest, TheOpeningDoesNotInterruptTheDrinkAndThereIsOnlyOne) {
    take(player, "tea");
    EXPECT_EQ(animation(), "eating_a");
    carry(player, {-15, -220});
    player.up();
    player.wait(1500ms);
    EXPECT_EQ(animation(), "eating_1");
    // A bare tap, because take() would wait until the pills listen again and so miss the moment
    // being tested.
    player.tap(tool_of(player, "pills").position());
    EXPECT_FALSE(room.has_puzzle()) << "no other tool can be taken meanwhile";

    take(player, "tea");
    carry(player, {-15, -220});
    player.wait(3s);
    EXPECT_EQ(animation(), "idle_sad_2");
    EXPECT_DOUBLE_EQ(steps_done(player), 1);
}

TEST_F(SeafoodRoomTest, TheBalmDabsOnlyOnceAndItsHintGoesOnUntilTheFingerMoves) {
    apply(player, "balm", balm_on_arm);
    EXPECT_FALSE(player.is_playing("lotion_squeeze"));
    EXPECT_TRUE(wears("balm_1") || wears("balm_2"));
    player.down(content_center);
    // Touching alone leaves the hint up; a move of one unit removes it.
    EXPECT_TRUE(player.sees("hand.png"));
    player.move(content_center + Vec2{0, 1});
    EXPECT_FALSE(player.sees("hand.png"));
    player.up();

    player.wait(9s);
    take(player, "balm");
    carry(player, balm_on_arm);
    player.wait(500ms);
    // The count covers the whole engine, so the long wait above also lets earlier particles die
    // out.
    EXPECT_EQ(player.engine.particles.count(), 0u);
}

TEST_F(SeafoodRoomTest, TheBackKeyEndsTheDabPathAndItsSound) {
    take(player, "balm");
    carry(player, balm_on_arm);
    player.wait(500ms);
    ASSERT_TRUE(player.is_playing("lotion_squeeze"));
    player.back();
    EXPECT_FALSE(player.is_playing("lotion_squeeze"));
    EXPECT_THAT(animation(), testing::StartsWith("losing_"));
    player.wait(2500ms);
    // The sound stops at once, but the path and the tool's way home are checked only after 2500
    // ms.
    EXPECT_FALSE(room.spreadingRect);
    EXPECT_EQ(room.items["balm"]->position(), tool_of(player, "balm").spec.shelf);
}

}  // namespace
}  // namespace dovrana
