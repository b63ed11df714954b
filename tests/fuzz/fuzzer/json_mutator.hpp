#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovrana::fuzz {

/// libFuzzer's own change of some bytes. Gives their new size.
extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

/// The input with one value changed in one of its parts. Nothing when that part is not JSON.
std::optional<std::string> mutate_json(std::string_view input, unsigned seed);

}  // namespace dovrana::fuzz
