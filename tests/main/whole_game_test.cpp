#include "clinic/reception/doors.hpp"
#include "moves/treatments.hpp"
#include "moves/visits.hpp"
#include "support/without_ads.hpp"

#include <malloc.h>

#include <set>

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dovrana {
namespace {

/// The door whose icon the patient's bubble shows.
const DoorSpec& wanted_door(Player& player) {
    answer_alerts(player);
    await(
        player, [&] { return player.sees("bubble.png"); }, "the bubble");
    return *std::find_if(std::begin(door_specs), std::end(door_specs), [&](const DoorSpec& door) {
        return player.find(reception_picture(door.icon)).has_value();
    });
}

TEST(WholeGame, IsPlayedFromAFirstStartThroughAllFourDoorsByTouchAlone) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Player player({.host = {.seed = seed}});
        press_play(player);
        int stars = 10;
        int unlocked = 0;
        std::set<std::string_view> passed;

        for (int patients = 0; passed.size() < door_specs.size(); ++patients) {
            ASSERT_LT(patients, 10) << "a door is never asked for";
            const DoorSpec& door = wanted_door(player);
            if (!passed.insert(door.key).second) {
                go_home(player);
                press_play(player);
                continue;
            }
            player.tap_on(door.image);
            player.wait(1s);
            if (player.sees("OUT OF OFFICE")) {
                player.tap_on("unlock_buttom.png");
                stars -= 3;
                ++unlocked;
            }
            await_scene(player, door.minigame);
            win_minigame(player);
            EXPECT_EQ(player.saved_stars(), stars);
            cure_patient(player);
            EXPECT_EQ(player.saved_stars(), ++stars);
        }
        EXPECT_EQ(unlocked, 1);
        EXPECT_TRUE(player.sees("11")) << "ten to begin with, four earned and three paid";
    }
}

double heap_in_kib() {
#ifdef __SANITIZE_ADDRESS__
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#else
    const auto bytes = static_cast<std::size_t>(mallinfo().uordblks + mallinfo().hblkhd);
#endif
    return static_cast<double>(bytes) / 1024;
}

TEST(WholeGame, TwoHundredTreatmentsInARowLeaveNothingBehind) {
    constexpr int count = 200;
    Player player(without_ads(visit(reception_scene)));
    std::optional<Census> after_first;
    // The caches fill and are trimmed, so it is the peaks of the two halves that are compared.
    std::array<double, 2> peaks{};

    for (int done = 1; done <= count; ++done) {
        jump_to(player, treatments()[done % treatments().size()].scene);
        cure_patient(player);
        const Census census = census_backstage(player);
        if (!after_first) after_first = census;
        ASSERT_EQ(census, after_first) << "after treatment " << done;
        player.system.printed.clear();
        double& peak = peaks[done <= count / 2 ? 0 : 1];
        peak = std::max(peak, heap_in_kib());
    }
    EXPECT_EQ(player.saved_stars(), 10 + count);
    std::cout << "the heap peaks at " << peaks[0] << " KiB, then at " << peaks[1] << "\n";
    EXPECT_LT(peaks[1] - peaks[0], count / 2) << "a KiB for each treatment";
}

}  // namespace
}  // namespace dovrana
