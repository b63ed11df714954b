/*
 * Exercises ReadAhead with two, one and no worker threads, checking which wishes get decoded,
 * which thread makes and destroys the results, and what take and is_coming answer. Each test hands
 * the reader a loader that records its calls or its thread, names paths through wish_for and then
 * collects what came of them. The loaders write to locals by reference, so those locals are
 * declared before the reader and outlive it. A picture is as wide as its path is long, which tells
 * whose it is.
 */
#include "engine/read_ahead.hpp"
#include "engine/picture.hpp"
#include "support/skips.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <semaphore>
#include <thread>
#include <vector>

namespace dovrana {
namespace {

TEST(ReadAhead, DecodesEachWishOnceAndHandsOverOnlyWhatIsStillWanted) {
    SKIP_UNLESS_THREADS();
    std::atomic<int> decodes = 0;
    std::counting_semaphore<> finished(0);
    ReadAhead<Picture> reader(2, [&](const std::string& path) {
        ++decodes;
        // Released before the throw, so that "broken" counts as well; otherwise the third acquire
        // below would block for good.
        finished.release();
        if (path == "broken") throw std::runtime_error(path);
        return std::make_shared<Picture>(DecodedImage{Bitmap(static_cast<int>(path.size()), 1)});
    });

    reader.wish_for({"a", "bb", "a", "broken"});
    for (int job = 0; job < 3; ++job) finished.acquire();  // without anybody asking
    // Drops "a", repeats two wishes that were already decoded and adds "ccc".
    reader.wish_for({"bb", "broken", "ccc"});

    EXPECT_EQ(reader.take("a"), nullptr);
    EXPECT_EQ(reader.take("broken"), nullptr);
    EXPECT_EQ(reader.take("bb")->size().width, 2);
    EXPECT_EQ(reader.take("ccc")->size().width, 3);
    EXPECT_EQ(reader.take("ccc"), nullptr);
    // "a", "bb", "broken" and "ccc" once each: neither the doubled "a" nor the repeated wishes,
    // not even the one that threw, are decoded again.
    EXPECT_EQ(decodes, 4);
}

TEST(ReadAhead, TellsWhatIsStillComingSoThatNobodyWaitsForIt) {
    SKIP_UNLESS_THREADS();
    std::binary_semaphore go(0);
    std::atomic<std::thread::id> decoded_on;
    ReadAhead<Picture> reader(1, [&](const std::string& path) {
        // Holds the worker inside the loader until the test has seen "aa" as still coming.
        go.acquire();
        decoded_on = std::this_thread::get_id();
        return std::make_shared<Picture>(DecodedImage{Bitmap(static_cast<int>(path.size()), 1)});
    });

    reader.wish_for({"aa"});
    EXPECT_TRUE(reader.is_coming("aa"));
    EXPECT_FALSE(reader.is_coming("unwished"));
    go.release();
    for (int tries = 0; reader.is_coming("aa") && tries < 10'000; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_FALSE(reader.is_coming("aa"));
    EXPECT_EQ(reader.take("aa")->size().width, 2);
    EXPECT_NE(decoded_on.load(), std::this_thread::get_id());
    EXPECT_FALSE(reader.is_coming("aa"));  // handed over
}

TEST(ReadAhead, LetsGoOfWhatIsNoLongerWishedForOnAWorker) {
    SKIP_UNLESS_THREADS();
    struct Thing {
        explicit Thing(std::atomic<std::thread::id>* where) : gone_on(where) {}
        Thing(const Thing&) = delete;
        Thing& operator=(const Thing&) = delete;
        // Copying is deleted, so each loaded Thing writes here exactly once, with the thread that
        // dropped its last owner.
        ~Thing() { *gone_on = std::this_thread::get_id(); }

        std::atomic<std::thread::id>* gone_on;
    };
    std::atomic<std::thread::id> gone_on;
    ReadAhead<Thing> reader(1,
                            [&](const std::string&) { return std::make_shared<Thing>(&gone_on); });

    reader.wish_for({"kept", "dropped"});
    const auto wait_for = [](const auto& done) {
        for (int tries = 0; !done() && tries < 10'000; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    };
    // Both must be loaded before the wishes narrow, or there might be no "dropped" to destroy.
    ASSERT_TRUE(
        wait_for([&] { return !reader.is_coming("kept") && !reader.is_coming("dropped"); }));
    reader.wish_for({"kept"});
    // A default id stands for "nothing destroyed yet", which is why gone_on is reset before each
    // further check.
    ASSERT_TRUE(wait_for([&] { return gone_on.load() != std::thread::id(); }));
    EXPECT_NE(gone_on.load(), std::this_thread::get_id());

    gone_on = std::thread::id();
    EXPECT_NE(reader.take("kept"), nullptr);  // and let go of here, where it was taken
    EXPECT_EQ(gone_on.load(), std::this_thread::get_id());

    // What was taken and is then handed back goes on a worker too.
    gone_on = std::thread::id();
    reader.wish_for({"handed back"});
    reader.let_go(reader.take("handed back"));
    ASSERT_TRUE(wait_for([&] { return gone_on.load() != std::thread::id(); }));
    EXPECT_NE(gone_on.load(), std::this_thread::get_id());
}

TEST(ReadAhead, WithoutThreadsDecodesOnTheTakingThread) {
    std::vector<std::thread::id> decoded_on;
    ReadAhead<Picture> reader(0, [&](const std::string& path) {
        decoded_on.push_back(std::this_thread::get_id());
        return std::make_shared<Picture>(DecodedImage{Bitmap(static_cast<int>(path.size()), 1)});
    });

    reader.wish_for({"a", "bb"});
    EXPECT_TRUE(decoded_on.empty());
    EXPECT_EQ(reader.take("bb")->size().width, 2);
    EXPECT_EQ(reader.take("c"), nullptr);
    // One entry, for "bb": "a" was wished for but not taken, and "c" was taken but never wished
    // for.
    EXPECT_EQ(decoded_on, std::vector{std::this_thread::get_id()});
}

}  // namespace
}  // namespace dovrana
