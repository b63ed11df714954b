/*
 * Checks the star counter from the file to the screen: how a stored count is read, capped, raised,
 * saved and shown. Counters are added by hand to the empty stage that launch("") leaves, and they
 * share the clinic's one count, so a star earned through one counter is still there for the next.
 */
#include "clinic/star_counter.hpp"

#include "clinic/hub.hpp"
#include "support/faulty_disk.hpp"

namespace dovrana {
namespace {

class StarCounterTest : public HubTest {
protected:
    // The game uses the disk, and this class's members are destroyed before the base's. The game
    // must therefore go first.
    ~StarCounterTest() override { game.reset(); }

    StarCounter& add_counter() { return game->engine.stage.root.add<StarCounter>(*clinic); }

    FaultyDisk disk;
};

TEST_F(StarCounterTest, StoredCountIsBroughtIntoRange) {
    // Text, a negative number, a wrong shape and broken JSON all give 0, while a huge number gives
    // the cap.
    for (const auto& [stored, shown] : {std::pair{R"({"coins": 42})", "42"},
                                        {R"({"coins": "many"})", "0"},
                                        {R"({"coins": -5})", "0"},
                                        {R"({"coins": 1e300})", "999999"},
                                        {"[7]", "0"},
                                        {"{", "0"}}) {
        write("coins.dat", stored);
        launch("");
        add_counter();
        EXPECT_TRUE(game->sees(shown)) << stored;
    }
    EXPECT_EQ(clinic->lib_coins.take_coins(3), 0);
    // 999,997 and 5 would make 1,000,002, so the cap of 999,999 cuts in.
    clinic->lib_coins.set_coins(999'997);
    EXPECT_EQ(clinic->lib_coins.give_coins(5), 999'999);
}

TEST_F(StarCounterTest, StarThatCouldNotBeSavedIsKeptAndSavedLater) {
    options.host.file_calls = &disk;
    launch("");
    StarCounter& first = add_counter();
    disk.make_read_only();
    first.add_coins();
    first.destroy();
    // A second counter comes and goes while the disk still refuses; the file keeps 10.
    add_counter().destroy();
    EXPECT_EQ(game->saved_stars(), 10);

    disk.heal();
    // Adding a counter is enough to save the star that was held back.
    add_counter();
    EXPECT_TRUE(game->sees("11"));
    EXPECT_EQ(game->saved_stars(), 11);
}

TEST_F(StarCounterTest, SecondStarReplacesOneInFlightEvenAfterTheParticlesWereCleared) {
    launch("");
    StarCounter& counter = add_counter();
    std::vector<int> landed;
    EXPECT_EQ(counter.add_coins(1, {.callback = [&] { landed.push_back(1); }}), 1300ms);
    game->wait(500ms);
    game->engine.particles.clean_up();
    // The first star is 500 ms into its flight. It loses its callback but not its value: 10, 1 and
    // 2 make 13.
    counter.add_coins(2, {.callback = [&] { landed.push_back(2); }});
    game->wait(700ms);
    EXPECT_GT(game->engine.particles.count(), 0);
    EXPECT_TRUE(game->sees("10"));
    // That is 900 ms after the second star set off; at 700 ms it had not landed.
    game->wait(200ms);
    EXPECT_THAT(landed, testing::ElementsAre(2));
    EXPECT_TRUE(game->sees("13"));
    EXPECT_FALSE(game->find("star_win.png"));
}

TEST_F(StarCounterTest, SlidesAsideAndBack) {
    launch("");
    StarCounter& counter = add_counter();
    const Rect home = counter.bounds();
    counter.show(false);
    game->wait(500ms);
    // Hidden, the counter has moved left by exactly its own width.
    EXPECT_FLOAT_EQ(counter.bounds().right, home.left);
    counter.show();
    game->wait(500ms);
    // The effect is started halfway through the test to show that it leaves the counter in its
    // place.
    counter.update_effect();
    game->wait(300ms);
    EXPECT_EQ(counter.bounds(), home);
}

}  // namespace
}  // namespace dovrana
