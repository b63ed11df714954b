#include "fuzz/readers/readers.hpp"
#include "fuzz/readers/stand_ins.hpp"

#include <gmock/gmock.h>

namespace dovrana::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path inputs = DOVRANA_FUZZ_INPUTS;

TEST(Readers, TakeEverySeedAndEveryInputThatOnceBrokeThem) {
    for (const Reader& reader : readers()) {
        for (const auto& entry : fs::directory_iterator(inputs / reader.name)) {
            const Outcome outcome = feed(reader, read_whole(entry.path()));
            EXPECT_THAT(outcome.faults, testing::IsEmpty()) << entry.path();

            // Else the fuzzer would start from something that is refused at the door.
            if (entry.path().filename().string().starts_with("seed")) {
                EXPECT_TRUE(outcome.used) << entry.path();
            }
        }
        EXPECT_FALSE(feed(reader, "").used) << reader.name;
    }
}

}  // namespace
}  // namespace dovrana::fuzz
