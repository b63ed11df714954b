/*
 * Plays the assembled game the way a person would, and then at length to see whether it grows. The
 * first test finds its way by pictures on the screen and keeps its own tally of stars to compare
 * with the saved one. The second jumps straight to treatments and compares a census after each,
 * then the heap peaks of the first and last stretch. The census catches leftover objects exactly,
 * while the heap figure catches what the census doesn't count.
 */
#include "clinic/reception/doors.hpp"
#include "moves/treatments.hpp"
#include "moves/visits.hpp"
#include "support/long_runs.hpp"
#include "support/without_ads.hpp"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <iomanip>
#include <set>

#ifdef __SANITIZE_ADDRESS__
// Declared by hand; the sanitizer's runtime supplies it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace dovrana {
namespace {

/// The door whose icon the patient's bubble shows.
const DoorSpec& wanted_door(Player& player) {
    // Alerts are answered first, since an open one could hold up the bubble.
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

        // Every patient counts towards the limit, also those sent away, so a seed that keeps
        // asking for the same doors fails instead of looping for ever.
        for (int patients = 0; passed.size() < door_specs.size(); ++patients) {
            ASSERT_LT(patients, 10) << "a door is never asked for";
            const DoorSpec& door = wanted_door(player);
            // A door already passed is not played again: leaving and pressing play brings another
            // patient.
            if (!passed.insert(door.key).second) {
                go_home(player);
                press_play(player);
                continue;
            }
            player.tap_on(door.image);
            player.wait(1s);
            if (player.sees("OUT OF OFFICE")) {
                player.tap_on("unlock_buttom.png");
                // Unlocking costs three stars, and they must be gone from the saved count before
                // the cure adds one. Over four doors with one unlocked that is 10 + 4 - 3 = 11.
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
    // The sanitizer replaces the allocator, so glibc's own figures would miss what the game
    // allocates.
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
    // Large blocks are mapped separately and counted in hblkhd, so both fields are needed for the
    // total in use.
    const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#else
    const auto bytes = static_cast<std::size_t>(mallinfo().uordblks + mallinfo().hblkhd);
#endif
    return static_cast<double>(bytes) / 1024;
}

/// Zero where the system does not tell.
double resident_kib() {
#ifdef __EMSCRIPTEN__
    return 0;  // Node makes up a figure
#else
    long size = 0;
    long resident = 0;
    // The first two fields are the total and the resident size, both in pages, hence the page size
    // below.
    std::ifstream("/proc/self/statm") >> size >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
#endif
}

/// The most that was in use over some treatments.
struct Peaks {
    double heap = 0;
    double resident = 0;

    void take() {
        heap = std::max(heap, heap_in_kib());
        resident = std::max(resident, resident_kib());
    }
};

// DOVRANA_TREATMENTS gives a longer run.
TEST(WholeGame, TreatmentsInARowLeaveNothingBehind) {
    const long count = count_from("DOVRANA_TREATMENTS", 200);
    // The caches fill and are trimmed, so it is the peaks of the first treatments and of the last
    // that are compared, once the caches have had time to fill.
    constexpr long window = 100;
    Player player(without_ads(visit(reception_scene)));
    std::optional<Census> after_first;
    Census census;
    Peaks first;
    Peaks last;

    for (long done = 1; done <= count; ++done) {
        // The remainder walks through the treatments in turn and starts over at the end, however
        // long the run.
        jump_to(player, treatments()[done % treatments().size()].scene);
        cure_patient(player);
        census = census_backstage(player);
        // The baseline is taken after a whole treatment, so what is made once and kept is not
        // mistaken for a leak.
        if (!after_first) after_first = census;
        ASSERT_EQ(census, after_first) << "after treatment " << done;
        // The record of printed lines belongs to the test and would otherwise grow with every
        // treatment and count as heap.
        player.system.printed.clear();
        // With 200 treatments the windows are 1 to 100 and 101 to 200. Below 200 they overlap, and
        // the limit on the heap is not applied.
        if (done <= window) first.take();
        if (done > count - window) last.take();
    }
    EXPECT_EQ(player.saved_stars(), 10 + count);
    std::cout << count << " treatments; after the first, ";
    PrintTo(*after_first, &std::cout);
    std::cout << "; after the last, ";
    PrintTo(census, &std::cout);
    std::cout << std::fixed << std::setprecision(0) << "\nover the first " << window
              << " the heap peaks at " << first.heap << " KiB and the resident memory at "
              << first.resident << " KiB; over the last " << window << ", at " << last.heap
              << " and " << last.resident << " KiB\n";
    // Many times what a cure leaves behind, were each to leave a bone or a timer.
    if (count >= 2 * window) {
        // At 200 treatments the windows end 100 apart, so a steady loss of 1 KiB per treatment
        // would already reach the limit. The resident memory is only printed.
        EXPECT_LT(last.heap - first.heap, 100) << "KiB";
    }
}

}  // namespace
}  // namespace dovrana
