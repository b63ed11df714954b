#include "clinic/wallet.hpp"
#include "harness/harness.hpp"
#include "platform/sdl/disk_files.hpp"
#include "support/faulty_disk.hpp"
#include "support/long_runs.hpp"

#include <gmock/gmock.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace dovrana {
namespace {

constexpr UnixTime epoch = 1'800'000'000;

/// The child's whole life, on a game of its own over the same documents, whose writer thread is
/// its own: one more star in the wallet, then the same number in the session and in the options
/// record, and once all three are on the disk, the number to the pipe.
[[noreturn]] void save_for_ever(const SimulationOptions& host, int pipe) noexcept {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    Harness game({.scene = "", .modules = {}, .host = host});
    Context& context = game.context;
    Wallet wallet(context);
    wallet.load();
    for (;;) {
        const int stars = wallet.give_coins();
        context.session.music_index = stars;
        context.utils.saveSession();
        context.database.setGift(epoch + stars);
        if (!game.machine.queued->flush(desktop::QueuedFiles::exit_wait)) _exit(2);
        if (write(pipe, &stars, sizeof stars) != sizeof stars) _exit(1);
    }
}

/// Kills a child somewhere in a round of saving. Gives the last count that it had told.
int kill_while_saving(const SimulationOptions& host, float share_of_round) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw std::runtime_error("no child can be started");
    if (child == 0) save_for_ever(host, ends[1]);
    close(ends[1]);

    int stars = 0;
    const auto hear = [&] { return read(ends[0], &stars, sizeof stars) == sizeof stars; };
    // The first round shows how long one takes on this disk.
    hear();
    const auto began = std::chrono::steady_clock::now();
    hear();
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - began) * share_of_round);
    kill(child, SIGKILL);

    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "it ended by itself";
    while (hear()) continue;
    close(ends[0]);
    return stars;
}

std::ptrdiff_t count_files(const std::filesystem::path& folder) {
    return std::distance(std::filesystem::directory_iterator(folder), {});
}

// DOVRANA_KILLS gives a longer run.
TEST(Saving, KillsWhileSavingLoseNoStarAndLeaveEveryFileReadable) {
    using testing::AnyOf;
    constexpr int files = 3;
    const long count = count_from("DOVRANA_KILLS", 500);
    // Files go out a few bytes at a time, so that many a kill finds one half written.
    FaultyDisk disk;
    disk.stutter();
    Harness game({.scene = "", .modules = {}, .host = {.epoch = epoch}});
    Context& context = game.context;
    const SimulationOptions child{
        .epoch = epoch, .documents = game.documents, .file_calls = &disk, .writes_behind = true};
    Random random(1);
    int in_mid_write = 0;
    int stars = 0;

    for (long kills = 1; kills <= count; ++kills) {
        SCOPED_TRACE("kill " + std::to_string(kills));
        const int told = kill_while_saving(child, random.real(0, 1.2f));
        in_mid_write += count_files(game.documents) > files ? 1 : 0;

        // What the next start does with the documents.
        const sdl::DiskFiles reopened(game.documents, baked_resources());
        context.utils.loadSession();
        Wallet wallet(context);
        wallet.load();
        stars = wallet.get_coins();
        ASSERT_THAT(stars, AnyOf(told, told + 1));
        // A file that could not be read would give its defaults here.
        ASSERT_THAT(context.session.music_index, AnyOf(stars - 1, stars));
        ASSERT_THAT(context.database.getGift().value_or(0) - epoch, AnyOf(stars - 1, stars));
        // The documents as they were at one moment: each a step behind the one saved before it.
        ASSERT_LE(context.database.getGift().value_or(0) - epoch, context.session.music_index);
        ASSERT_EQ(count_files(game.documents), files) << "a draft is left over";
        ASSERT_THAT(game.system.errors, testing::IsEmpty());
    }
    std::cout << count << " kills, " << in_mid_write << " of them in the middle of a file; "
              << "the wallet came to " << stars << " stars and lost none\n";
    EXPECT_GT(in_mid_write, 0);
}

}  // namespace
}  // namespace dovrana
