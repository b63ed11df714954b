/*
 * Tests QueuedFiles, which accepts changes to documents at once and has a writer thread make them
 * on a DiskFiles later. WatchedDisk lies beneath both: it can hold the writer up and it notes each
 * state the documents pass through. The tests hold the disk, queue changes, and compare what the
 * queue reads with what on_disk reads. Then they let the writer go and flush before they look at
 * the disk again.
 */
#include "platform/desktop/queued_files.hpp"

#include "harness/virtual_system.hpp"
#include "platform/deployment.hpp"
#include "platform/desktop/temporary_folder.hpp"
#include "support/faulty_disk.hpp"

#include <gmock/gmock.h>

#include <condition_variable>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>

namespace dovrana::desktop {
namespace {

namespace fs = std::filesystem;
using enum Directory;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using Documents = std::map<std::string, std::string>;

/// A disk that can keep the writer waiting before each change, and that notes the documents as
/// they stand after each change it makes.
class WatchedDisk : public FaultyDisk {
public:
    explicit WatchedDisk(fs::path folder) : folder_(std::move(folder)) {}

    void hold() {
        const std::lock_guard lock(mutex_);
        is_held_ = true;
    }

    // The lock is given up before the call, so that the woken writer can take it at once.
    void let_go() {
        {
            const std::lock_guard lock(mutex_);
            is_held_ = false;
        }
        let_go_.notify_all();
    }

    /// Every state of the documents that the disk has been in since the last call.
    std::vector<Documents> take_moments() {
        const std::lock_guard lock(mutex_);
        return std::exchange(moments_, {});
    }

    // Holds a write up before its draft exists. The mutex is free again by the time the disk is
    // called, which noted() relies on, as it locks it too.
    int create(const fs::path& file) override {
        wait_while_held();
        return FaultyDisk::create(file);
    }
    int rename(const fs::path& from, const fs::path& to) override {
        return noted(FaultyDisk::rename(from, to));
    }
    int remove(const fs::path& file) override {
        // Names that begin with a dot are drafts; clearing one away is not a change to hold up.
        if (!file.filename().native().starts_with(".")) wait_while_held();
        return noted(FaultyDisk::remove(file));
    }

private:
    void wait_while_held() {
        std::unique_lock lock(mutex_);
        let_go_.wait(lock, [this] { return !is_held_; });
    }

    int noted(int result) {
        // Reading the folder may change errno, but the caller still needs the reason for a failed
        // call, which ends up in the reported message.
        const int error = errno;
        const std::lock_guard lock(mutex_);
        Documents documents;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            const std::string name = entry.path().filename();
            if (name.starts_with(".")) continue;  // a draft
            std::ostringstream bytes;
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            documents[name] = bytes.str();
        }
        // Failed calls and those that change no document, such as removing a draft, add no moment.
        if (result == 0 && (moments_.empty() || moments_.back() != documents)) {
            moments_.push_back(documents);
        }
        errno = error;
        return result;
    }

    fs::path folder_;
    std::mutex mutex_;
    std::condition_variable let_go_;
    bool is_held_ = false;
    std::vector<Documents> moments_;
};

// The members build on each other in this order. on_disk serves both as the disk under the queue
// and as the view of what has really been written.
struct QueuedFilesTest : testing::Test {
    TemporaryFolder root;
    fs::path folder = root.path() / "documents";
    WatchedDisk disk{folder};
    sdl::DiskFiles on_disk{folder, root.path(), &disk};
    VirtualSystem system{describe_system(OperatingSystem::android, {}), 0, nullptr};

    /// Lets the writer go after a while, from another thread.
    std::thread let_go_soon() {
        return std::thread([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            disk.let_go();
        });
    }
};

TEST_F(QueuedFilesTest, WritesInTheOrderOfTheChangesOnlyWhatTheGameHasHadAndReadsAsQueued) {
    QueuedFiles files(on_disk);
    ASSERT_TRUE(files.write("wallet", "0"));
    ASSERT_TRUE(files.flush(QueuedFiles::exit_wait));
    // Forgets the first wallet, so the moments compared below begin with the next change.
    disk.take_moments();

    disk.hold();
    // It is kept even if the writer has not reached it yet, because the next change is to another
    // document.
    ASSERT_TRUE(files.write("wallet", "1"));  // the writer takes it, and waits
    // Each waiting change of the document changed last takes the place of the one before; one
    // further back stays, as the change of another document came after it.
    for (const auto& [path, bytes] : {std::pair{"session", "1"},
                                      {"session", "2"},
                                      {"wallet", "2"},
                                      {"session", "3"},
                                      {"session", "4"},
                                      {"options", "1"}}) {
        ASSERT_TRUE(files.write(path, bytes));
    }
    // Takes the place of the write still waiting, so options appears in none of the moments below.
    EXPECT_TRUE(files.remove("options"));
    EXPECT_FALSE(files.remove("options"));
    EXPECT_FALSE(files.exists(documents, "options"));
    EXPECT_EQ(files.read(documents, "wallet"), "2");
    EXPECT_EQ(files.read(documents, "session"), "4");
    // The disk is still held, so only the queue knows the new documents.
    EXPECT_EQ(on_disk.read(documents, "wallet"), "0");
    EXPECT_FALSE(on_disk.exists(documents, "session"));

    disk.let_go();
    ASSERT_TRUE(files.flush(QueuedFiles::exit_wait));
    // Never a newer wallet beside an older session than the game had at any moment.
    EXPECT_THAT(disk.take_moments(), ElementsAre(Documents{{"wallet", "1"}},                    //
                                                 Documents{{"session", "2"}, {"wallet", "1"}},  //
                                                 Documents{{"session", "2"}, {"wallet", "2"}},  //
                                                 Documents{{"session", "4"}, {"wallet", "2"}}));

    // A removal keeps its place among the writes.
    disk.hold();
    // The removal stands between the two writes of session, so "6" cannot replace "5" and three
    // moments follow.
    ASSERT_TRUE(files.write("session", "5"));
    EXPECT_TRUE(files.remove("wallet"));
    ASSERT_TRUE(files.write("session", "6"));
    EXPECT_FALSE(files.exists(documents, "wallet"));
    EXPECT_EQ(files.read(documents, "wallet"), std::nullopt);
    disk.let_go();
    ASSERT_TRUE(files.flush(QueuedFiles::exit_wait));
    EXPECT_THAT(disk.take_moments(),
                ElementsAre(Documents{{"session", "5"}, {"wallet", "2"}},
                            Documents{{"session", "5"}}, Documents{{"session", "6"}}));
}

// The answer is due before the disk is asked to write, so paths are judged on the spot. "cache" is
// a folder, "missing/a" has none to go into, and "a/../b" is refused although it would stay
// inside.
TEST_F(QueuedFilesTest, RefusesAtOnceWhatTheDiskWouldNeverTake) {
    QueuedFiles files(on_disk);
    ASSERT_TRUE(files.make_directory("cache"));
    for (const char* path :
         {"", "/a", "../a", "a/../b", "cache/", "cache//a", "missing/a", "cache", "a\\b"}) {
        EXPECT_FALSE(files.write(path, "x")) << path;
        EXPECT_FALSE(files.remove(path)) << path;
    }
    EXPECT_TRUE(files.write("cache/a", "x"));
    EXPECT_FALSE(files.remove("never_written"));
    // Also shows that no refused change got into the queue, where it would have failed.
    EXPECT_TRUE(files.flush(QueuedFiles::exit_wait));
    EXPECT_EQ(on_disk.read(documents, "cache/a"), "x");
}

TEST_F(QueuedFilesTest, AFailureIsReportedAndTheChangeMadeAgainWithTheNext) {
    QueuedFiles files(on_disk);
    ASSERT_TRUE(files.write("wallet", "old"));
    ASSERT_TRUE(files.flush(QueuedFiles::exit_wait));

    // Both changes have to be waiting before the disk turns read-only, so that the first one to
    // fail is wallet.
    disk.hold();
    ASSERT_TRUE(files.write("wallet", "new"));
    ASSERT_TRUE(files.write("session", "1"));
    disk.make_read_only();
    disk.let_go();
    EXPECT_FALSE(files.flush(QueuedFiles::exit_wait));  // once more, if it had failed before
    files.report_failures(system);
    EXPECT_THAT(system.errors, Not(IsEmpty()));
    // The number of messages depends on how often the writer has tried, so only their text is
    // checked.
    EXPECT_THAT(system.errors, Each("cannot save wallet: Read-only file system"));
    // The old document, and nothing after the change that failed.
    EXPECT_EQ(on_disk.read(documents, "wallet"), "old");
    // Going on to session would have put it ahead of an older wallet.
    EXPECT_FALSE(on_disk.exists(documents, "session"));
    // The failed change is still queued, and the game goes on reading its own latest state.
    EXPECT_EQ(files.read(documents, "wallet"), "new");

    disk.heal();
    // A new change sets the writer going again, and the two that waited are made before it.
    ASSERT_TRUE(files.write("options", "1"));
    EXPECT_TRUE(files.flush(QueuedFiles::exit_wait));
    EXPECT_EQ(on_disk.read(documents, "wallet"), "new");
    EXPECT_EQ(on_disk.read(documents, "session"), "1");
    EXPECT_EQ(on_disk.read(documents, "options"), "1");
    system.errors.clear();
    files.report_failures(system);
    EXPECT_THAT(system.errors, IsEmpty());
}

TEST_F(QueuedFilesTest, WaitsForTheDiskBeforeSuspendingOrEndingButNotForEver) {
    // Declared outside the block because the last thread can be joined only after the files have
    // ended, and their end is what waits for it.
    std::thread letting_go;
    {
        QueuedFiles files(on_disk);
        // The first two events go through after(); start stands for the end of the files
        // themselves, and its number is the "0" expected at the bottom.
        for (const AppEvent event : {AppEvent::suspend, AppEvent::exit, AppEvent::start}) {
            disk.hold();
            const std::string bytes = std::to_string(static_cast<int>(event));
            ASSERT_TRUE(files.write("wallet", bytes));
            ASSERT_TRUE(files.write("session", bytes));
            // With the disk held, a flush must give up after its 20 ms and say so.
            EXPECT_FALSE(files.flush(std::chrono::milliseconds(20)));
            // Has to come from another thread, as this one is about to block until the disk is
            // free.
            letting_go = let_go_soon();
            if (event == AppEvent::start) break;  // the end of the files waits as well
            files.after(event, system);
            // Without this, a late let_go() could undo the hold() of the next round.
            letting_go.join();
            // session was queued last, so finding it on the disk shows that after() waited for the
            // whole queue.
            EXPECT_EQ(on_disk.read(documents, "session"), bytes);
        }
    }
    letting_go.join();
    EXPECT_EQ(on_disk.read(documents, "wallet"), "0");
    EXPECT_EQ(on_disk.read(documents, "session"), "0");
    EXPECT_THAT(system.errors, IsEmpty());
}

}  // namespace
}  // namespace dovrana::desktop
