#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/readers.hpp"
#include "fuzz/readers/stand_ins.hpp"

#include <gmock/gmock.h>

namespace dovrana::fuzz {
namespace {

namespace fs = std::filesystem;

const fs::path inputs = DOVRANA_FUZZ_INPUTS;

TEST(Readers, TakeEverySeedAndEveryInputThatOnceBrokeThem) {
    Benches benches;
    for (const Reader& reader : readers()) {
        for (const auto& entry : fs::directory_iterator(inputs / reader.name)) {
            const std::string input = read_whole(entry.path());
            // Alone, as the fuzzer found it, and with all that the game does around it.
            for (const Outcome& outcome :
                 {feed_directly(benches.for_input(input), reader, input), feed(reader, input)}) {
                EXPECT_THAT(outcome.faults, testing::IsEmpty()) << entry.path();

                // Else the fuzzer would start from something that is refused at the door.
                if (entry.path().filename().string().starts_with("seed")) {
                    EXPECT_TRUE(outcome.used) << entry.path();
                }
            }
        }
        EXPECT_FALSE(feed(reader, "").used) << reader.name;
        EXPECT_FALSE(feed_directly(benches.for_input(""), reader, "").used) << reader.name;
    }
}

}  // namespace
}  // namespace dovrana::fuzz
