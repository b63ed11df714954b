/*
 * Plays the seafood game, in which animals ride down a belt on boards and are dragged into the box
 * of their kind. The tests cover the belt's start and speed, the edges of the drop zones, the
 * drag, the shaking label, wrong boxes, a second animal for the same box and the full bar. An
 * animal counts as on the belt while its x is 160 and as loose otherwise. A held one hangs 35
 * above the finger, an offset that comes back in most of the sums here.
 */
#include "moves/seafood_play.hpp"

namespace dovrana {
namespace {

constexpr auto scene = "minigame_seafood";
constexpr auto belt_sound = "sea_conveyor_loop";
constexpr Vec2 beside_the_belt{100, 100};

class SeafoodTest : public testing::Test {
protected:
    Player player{{.scene = scene}};

    float lowest_board() const {
        // y grows downward, so the lowest board has the largest y. Without a board below 0 the
        // result is 0.
        float lowest = 0;
        for (const Sighting& board : player.find_all("bord_1.png")) {
            lowest = std::max(lowest, board.position.y);
        }
        return lowest;
    }

    /// The animals that the player has taken off the belt.
    std::vector<Sighting> loose_animals() const {
        std::vector<Sighting> loose;
        for (const SeafoodPair& pair : seafood_pairs) {
            for (const Sighting& animal : player.find_all(pair.animal)) {
                if (animal.position.x != 160) loose.push_back(animal);
            }
        }
        return loose;
    }

    /// Sorts two animals of one kind, the second so long after the first.
    const SeafoodPair& sort_twins(Duration pause) {
        const SeafoodPair* twins = nullptr;
        const auto any_twins = [&] {
            std::vector<Rider> seen = riders(player);
            // Riders far down are left out to give the second twin time. At 60 units a second a
            // pause of 900 ms carries it about 54 farther, from 380 to 434 at most.
            std::erase_if(seen, [](const Rider& rider) { return rider.place.y > 380; });
            const auto first =
                std::adjacent_find(seen.begin(), seen.end(),
                                   [](const Rider& a, const Rider& b) { return a.pair == b.pair; });
            if (first != seen.end()) twins = first->pair;
            return twins != nullptr;
        };
        // Throws because an ASSERT can't be used in a function that returns a value.
        if (!player.wait_until(any_twins, 120s)) throw std::runtime_error("no twins come by");
        // The first animal is taken at once. The second waits for the pause less the 200 ms for
        // which it is then held, so a pause of 300 ms is 100 of waiting and 200 of holding. A
        // pause must not be below 200 ms.
        for (const Duration wait : {Duration{}, pause - 200ms}) {
            player.wait(wait);
            // The belt has moved and the first twin may be gone, so the places are read anew. The
            // search result is used unchecked: a twin must still be on the belt.
            const std::vector<Rider> seen = riders(player);
            player.down(std::find_if(seen.begin(), seen.end(), [&](const Rider& rider) {
                            return rider.pair == twins;
                        })->place);
            player.wait(200ms);
            drop_animal_at(player, twins->spot);
        }
        return *twins;
    }

    void expect_box_at_rest(const SeafoodPair& pair) const {
        // The label stands 43 below the spot at which animals are dropped, and both move with the
        // box.
        EXPECT_EQ(player.find(pair.label)->position, (pair.spot + Vec2{0, 43}));
        EXPECT_GT(player.find(pair.label)->bounds.width(), 29);
        EXPECT_TRUE(loose_animals().empty());
    }
};

TEST_F(SeafoodTest, EveryVisitReusesTheSceneAndItsBeltSoundsASecondBeforeItMoves) {
    const Handle<Scene> first = *player.engine.scenes.current();
    for (int visit = 1; visit <= 2; ++visit) {
        // Compares the scene object itself, since an equal name would not show that it was reused.
        EXPECT_EQ(player.engine.scenes.current(), first.get());
        EXPECT_TRUE(player.is_playing(belt_sound));
        // The sound plays from the start, but the lowest board is still at 100 after 700 ms and
        // has moved by 1200 ms.
        player.wait(700ms);
        EXPECT_EQ(lowest_board(), 100);
        player.wait(500ms);
        EXPECT_GT(lowest_board(), 100);

        player.back();
        ASSERT_TRUE(player.wait_for_scene("scene_reception"));
        EXPECT_FALSE(player.is_playing(belt_sound));
        player.context.go_to(scene);
        ASSERT_TRUE(player.wait_for_scene(scene));
    }
}

TEST_F(SeafoodTest, TheBeltRunsSixtyUnitsASecondAtAnyFrameRate) {
    // Lets the belt's delayed start pass, so that the whole measured second is in motion.
    player.wait(1100ms);
    for (const int rate : {30, 60}) {
        const float before = lowest_board();
        // One second either way: 30 frames of double length or 60 single ones.
        for (int frame = 0; frame < rate; ++frame) player.frame(frame_time * 60 / rate);
        EXPECT_NEAR(lowest_board() - before, 60, 0.1f) << rate;
    }
}

TEST_F(SeafoodTest, OnlyDropsStrictlyInsideAZoneCountAndEveryAnimalGoes) {
    // Offsets from the box's spot and the points they bring. The zone reaches 30 to either side,
    // 15 up and 65 down, with its edges outside: {30, 0} misses and {29, 64} scores.
    const std::pair<Vec2, int> drops[] = {{{-30, 0}, 0}, {{30, 0}, 0},    {{0, -15}, 0},
                                          {{0, 65}, 0},  {{-29, -14}, 1}, {{29, 64}, 1}};
    for (const auto& [offset, gain] : drops) {
        SCOPED_TRACE(testing::Message() << offset.x << ", " << offset.y);
        const int before = points(player);
        const SeafoodPair& pair = pick_up_animal(player);
        drop_animal_at(player, pair.spot + offset);
        EXPECT_EQ(points(player), before + gain);
        // A miss is heard as a fall, a hit is not.
        EXPECT_EQ(player.is_playing("sea_fruit_fall"), gain == 0);
        player.wait(2s);
        expect_box_at_rest(pair);
    }
}

TEST_F(SeafoodTest, ADropCountsWhereTheFingerLetsGoHoweverFastTheDrag) {
    struct Drag {
        const char* name;
        Duration before, slide, hold;  // the quick ones lift the finger within the grab's glide
        float reach;  // of the way to the box that the last move comes to, before the finger lifts
    };
    const Drag drags[] = {
        {"quick", {}, {}, {}, 0.5f}, {"slow", 200ms, 1s, {}, 1}, {"held still", {}, {}, 300ms, 1}};
    for (const Drag& drag : drags) {
        SCOPED_TRACE(drag.name);
        // One whose box stands at another height, which the grab's glide alone never reaches.
        const auto far_from_its_box = [](const Rider& rider) {
            // Without any drag the animal rises to 35 above the touch. A rider at y 300 ends at
            // 265, so a box at 150 is 115 away and qualifies, while one at 200 does not.
            return std::abs(rider.place.y - 35 - rider.pair->spot.y) > 100;
        };
        std::vector<Rider> seen;
        ASSERT_TRUE(player.wait_until(
            [&] {
                seen = riders(player);
                return std::any_of(seen.begin(), seen.end(), far_from_its_box);
            },
            60s));
        const Rider rider = *std::find_if(seen.begin(), seen.end(), far_from_its_box);
        // 35 below the spot, which puts the animal that hangs above the finger right on it.
        const Vec2 finger_at_box = rider.pair->spot + Vec2{0, 35};
        const int before = points(player);
        player.down(rider.place);
        player.wait(drag.before);
        // Even a drag without a duration takes one frame. In the quick case this move ends
        // halfway, and the finger covers the rest with its release, so the place of the release
        // has to decide.
        player.slide(mix(rider.place, finger_at_box, drag.reach), std::max(drag.slide, frame_time));
        player.wait(drag.hold);
        player.up(finger_at_box);
        EXPECT_EQ(points(player), before + 1);
        EXPECT_FALSE(player.is_playing("sea_fruit_fall"));
        player.wait(2s);
        expect_box_at_rest(*rider.pair);
    }
}

TEST_F(SeafoodTest, APickedUpAnimalGlidesUpToTheFinger) {
    ASSERT_TRUE(player.wait_until([&] { return !riders(player).empty(); }, 20s));
    const Rider rider = riders(player).front();
    player.down(rider.place);
    const auto height = [&] { return player.find(rider.pair->animal)->position.y; };
    // Right after the touch the animal is still below its place over the finger; the glide is over
    // 150 ms later.
    EXPECT_GT(height(), rider.place.y - 35);
    player.wait(150ms);
    EXPECT_NEAR(height(), rider.place.y - 35, 0.01f);
}

TEST_F(SeafoodTest, OnlyTheRightLabelShakesAndOnlyWhileItsAnimalIsHeld) {
    const auto heights = [this] {
        std::vector<float> all;
        for (const auto& pair : seafood_pairs)
            all.push_back(player.find(pair.label)->bounds.height());
        return all;
    };
    const std::vector<float> upright = heights();
    const SeafoodPair& held = pick_up_animal(player);
    for (std::size_t box = 0; box < upright.size(); ++box) {
        // A shaking label has taller bounds than an upright one. The held pair is recognised by
        // its address, so pick_up_animal() has to return an element of seafood_pairs and not a
        // copy.
        EXPECT_EQ(heights()[box] > upright[box], &seafood_pairs[box] == &held);
    }
    player.cancel();
    player.wait(100ms);
    EXPECT_EQ(heights(), upright);
}

TEST_F(SeafoodTest, AHeldAnimalOutlastsItsBoardAndCannotBeCaughtOnceItFalls) {
    pick_up_animal(player);
    player.move(beside_the_belt);
    // In 12 s the belt covers about 720 units, so the board the animal came from has long left the
    // screen, while the animal stays with the finger.
    player.wait(12s);
    ASSERT_EQ(loose_animals().size(), 1U);
    EXPECT_EQ(loose_animals()[0].position, (beside_the_belt - Vec2{0, 35}));
    EXPECT_EQ(player.find_all("bord_1.png").size(), 6U);

    player.up();
    player.wait(200ms);
    // The touch lands on the animal in mid-fall. No focus means that nothing took hold of it.
    player.down(loose_animals().at(0).position);
    EXPECT_EQ(player.engine.stage.focus(), nullptr);
    player.wait(500ms);
    EXPECT_TRUE(loose_animals().empty());
}

TEST_F(SeafoodTest, AWrongBoxThrowsTheAnimalOutAndStays) {
    seafood_play().play_wrong(player);
    player.wait(700ms);
    EXPECT_TRUE(player.is_playing("sea_fruit_out_box"));
    // The animal is still to be seen on its way out after 700 ms and has gone a second later.
    EXPECT_EQ(loose_animals().size(), 1U);
    player.wait(1s);
    EXPECT_EQ(points(player), 0);
    for (const SeafoodPair& pair : seafood_pairs) expect_box_at_rest(pair);
}

TEST_F(SeafoodTest, ASecondAnimalAlwaysScoresButFallsPastABoxThatSlidesOut) {
    // After 300 ms the box still catches the second animal. After 900 ms it is sliding out, so the
    // animal falls past it, yet both score.
    for (const auto& [pause, falls] : {std::pair{300ms, false}, {900ms, true}}) {
        SCOPED_TRACE(pause.count());
        const int before = points(player);
        const SeafoodPair& pair = sort_twins(pause);
        EXPECT_EQ(points(player), before + 2);
        EXPECT_EQ(player.is_playing("sea_fruit_fall"), falls);
        // The box slides out of sight by its width and comes back, however many it takes.
        float farthest = 0;
        // Looks at each frame, because the farthest point lies between start and end. Three
        // seconds also suffice for the box to come back to rest.
        for (Duration waited{}; waited < 3s; waited += frame_time) {
            player.frame();
            farthest =
                std::max(farthest, std::abs(player.find(pair.label)->position.x - pair.spot.x));
        }
        EXPECT_GT(farthest, 90);
        EXPECT_LE(farthest, 100);
        expect_box_at_rest(pair);
    }
}

TEST_F(SeafoodTest, AFullBarStopsTheBeltAndTheCardShieldsTheAnimals) {
    play_up_to(player, seafood_play(), 20);
    EXPECT_FALSE(player.is_playing(belt_sound));
    const float stopped_at = lowest_board();
    player.wait(2s);
    EXPECT_EQ(lowest_board(), stopped_at);
    for (float y = 0; y < 100; y += 20) {
        // Touches five places along the upper belt, 20 apart. Any animal there is behind the card,
        // so none may take the focus.
        player.down({160, y});
        EXPECT_EQ(player.engine.stage.focus(), nullptr);
        player.up();
    }
}

}  // namespace
}  // namespace dovrana
