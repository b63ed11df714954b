/*
 * Exercises DiskFiles in a temporary folder, with FaultyDisk standing between it and the system
 * calls so that a test can make them fail. After a failure the tests read the document back, which
 * must be the old or the new one in full, and list the folder, which must hold no leftover draft.
 * The last test covers the choice of the documents folder from the environment.
 */
#include "platform/sdl/disk_files.hpp"

#include "platform/desktop/temporary_folder.hpp"
#include "support/faulty_disk.hpp"
#include "support/scoped_variable.hpp"

#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

namespace dovrana::sdl {
namespace {

namespace fs = std::filesystem;
using enum Directory;
using testing::ElementsAre;

// The order of the members matters: folder is made from root, and files gets both of them and the
// address of disk. The documents folder lies inside the folder of the resources.
struct DiskFilesTest : testing::Test {
    desktop::TemporaryFolder root;
    fs::path folder = root.path() / "deep/documents";
    FaultyDisk disk;
    DiskFiles files{folder, root.path(), &disk};

    // Hidden files are listed too, so a forgotten draft shows. The order is whatever the file
    // system gives, so tests compare at most one name.
    std::vector<std::string> listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename());
        }
        return names;
    }
};

TEST_F(DiskFilesTest, KeepsDocumentsApartFromResources) {
    const std::string bytes("a\0\r\n", 4);
    // write() does not make missing folders.
    EXPECT_FALSE(files.write("cache/a", bytes));
    EXPECT_TRUE(files.make_directory("cache"));
    EXPECT_TRUE(files.make_directory("cache"));
    EXPECT_TRUE(files.write("cache/a", bytes));
    EXPECT_EQ(files.read(documents, "cache/a"), bytes);
    EXPECT_FALSE(files.exists(resources, "cache/a"));
    // The same file, reached as a resource, because the documents lie below the resource folder.
    EXPECT_EQ(files.read(resources, "deep/documents/cache/a"), bytes);

    EXPECT_TRUE(files.is_directory(documents, "cache"));
    // exists() is about files, so a folder does not count.
    EXPECT_FALSE(files.exists(documents, "cache"));
    EXPECT_FALSE(files.read(documents, "cache"));
    EXPECT_FALSE(files.write("cache", "x"));
    EXPECT_FALSE(files.make_directory("cache/a"));

    EXPECT_TRUE(files.write("cache/a", ""));
    // An empty file reads as an empty string, which differs from the missing value that a failed
    // read gives.
    EXPECT_EQ(files.read(documents, "cache/a"), "");
    EXPECT_TRUE(files.remove("cache/a"));
    EXPECT_FALSE(files.remove("cache/a"));
    EXPECT_THAT(listing(), ElementsAre("cache"));
}

TEST_F(DiskFilesTest, NoPathLeadsOutside) {
    const fs::path outside = folder.parent_path() / "outside";
    // The file is really there, so a path that slipped through would read it and fail the test.
    std::ofstream(outside) << "private";
    for (const std::string& path : std::vector<std::string>{"../outside", outside, "", ".", "a//b",
                                                            "a/", std::string("a\0b", 3)}) {
        EXPECT_FALSE(files.read(documents, path)) << path;
        EXPECT_FALSE(files.write(path, "x")) << path;
        EXPECT_FALSE(files.remove(path)) << path;
        EXPECT_FALSE(files.make_directory(path)) << path;
    }
}

// Each round lets the nth disk call fail, until a write gets by with fewer than nth calls. If a
// write takes 8 calls, the loop ends at nth = 9, where nth - 2 = 7 of the 8 failures were refused
// and one was passed over.
TEST_F(DiskFilesTest, WhicheverCallFailsTheFileIsWholeAndTheAnswerTrue) {
    int refusals = 0;
    for (int nth = 1; nth < 100; ++nth) {
        // Clears the failure of the round before, which could otherwise hit the write of "old".
        disk.heal();
        ASSERT_TRUE(files.write("save", "old"));
        disk.stutter();
        disk.fail_call(nth);
        const bool is_written = files.write("save", "the new one");
        EXPECT_EQ(files.read(documents, "save"), is_written ? "the new one" : "old") << nth;
        EXPECT_THAT(listing(), ElementsAre("save")) << nth;
        refusals += !is_written;
        if (!disk.has_failed()) {
            EXPECT_TRUE(is_written);
            EXPECT_EQ(refusals, nth - 2) << "only syncing the folder may fail unnoticed";
            return;
        }
    }
    FAIL() << "the write never ended";
}

TEST_F(DiskFilesTest, AFullOrReadOnlyDiskLeavesTheOldFile) {
    ASSERT_TRUE(files.write("save", "old"));
    disk.fill_after(4);
    EXPECT_FALSE(files.write("save", "the new one"));
    disk.heal();
    disk.make_read_only();
    EXPECT_FALSE(files.write("save", "new"));
    EXPECT_FALSE(files.remove("save"));
    EXPECT_EQ(files.read(documents, "save"), "old");
    EXPECT_THAT(listing(), ElementsAre("save"));

    // "save" is a file, so no folder can be made below it. The constructor must bear that and
    // leave it to write() to answer false.
    EXPECT_FALSE(DiskFiles(folder / "save/impossible", root.path()).write("a", "x"));
}

#if GTEST_HAS_DEATH_TEST  // a process of its own to kill
TEST_F(DiskFilesTest, TheNextRunClearsUpAfterAKilledOne) {
    struct DyingDisk : FileCalls {
        // Ends the process in the middle of a write. _exit runs no destructors, so the draft stays
        // behind.
        int sync(int) override { _exit(1); }
    } dying;
    ASSERT_TRUE(files.write("save", "old"));
    EXPECT_EXIT((void)DiskFiles(folder, root.path(), &dying).write("save", "new"),
                testing::ExitedWithCode(1), "");
    // The document and the draft of the killed process.
    ASSERT_EQ(listing().size(), 2u);

    EXPECT_EQ(DiskFiles(folder, root.path()).read(documents, "save"), "old");
    EXPECT_THAT(listing(), ElementsAre("save"));
}
#endif

TEST(DocumentsFolder, IsInTheDataHomeIfThatIsAbsolute) {
    const ScopedVariable home("HOME", "/home/kim");
    // An empty or relative value counts as unset, and the folder is then found from HOME.
    for (const auto& [value, expected] : {std::pair{"/data", "/data/dovrana"},
                                          {"", "/home/kim/.local/share/dovrana"},
                                          {"data", "/home/kim/.local/share/dovrana"}}) {
        const ScopedVariable data("XDG_DATA_HOME", value);
        EXPECT_EQ(default_documents_folder(), expected);
    }
}

}  // namespace
}  // namespace dovrana::sdl
