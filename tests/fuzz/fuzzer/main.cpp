// libFuzzer's entry points, for the reader that DOVRANA_READER names.

#include "fuzz/fuzzer/json_mutator.hpp"
#include "fuzz/fuzzer/png_checksums.hpp"
#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/readers.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace dovrana::fuzz {
namespace {

const Reader& chosen_reader() {
    const char* name = std::getenv("DOVRANA_READER");
    const auto table = readers();
    const std::string_view wanted = name ? name : "";
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const Reader& reader) { return reader.name == wanted; });
    if (found != table.end()) return *found;

    std::cerr << "DOVRANA_READER must be one of:";
    for (const Reader& reader : table) std::cerr << ' ' << reader.name;
    std::cerr << '\n';
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

/// The game starts once for each kind of device; the inputs go to the reader alone.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const Reader& reader = chosen_reader();
    static Benches benches;
    const std::string_view input(data, size);
    const Outcome outcome = feed_directly(benches.for_input(input), reader, input);
    for (const std::string& fault : outcome.faults) std::cerr << "fault: " << fault << '\n';
    if (!outcome.faults.empty()) std::abort();
    return 0;
}

/// Changing bytes seldom leaves JSON whole, so most changes are made to its values.
extern "C" std::size_t LLVMFuzzerCustomMutator(char* data, std::size_t size, std::size_t room,
                                               unsigned seed) {
    const auto changed = seed % 4 == 0 ? std::nullopt : mutate_json({data, size}, seed);
    if (changed && changed->size() <= room) return changed->copy(data, room);

    const std::size_t new_size = LLVMFuzzerMutate(data, size, room);
    mend_png_checksums({data, new_size});
    return new_size;
}

}  // namespace dovrana::fuzz
