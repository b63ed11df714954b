#pragma once

#include <string>
#include <string_view>

namespace dovrana::utf8 {

/// A malformed byte reads as U+FFFD.
std::u32string decode(std::string_view text);

/// Whether every character is in a well-formed sequence: none overlong, no surrogate, nothing
/// above U+10FFFF.
bool is_well_formed(std::string_view text);

/// The text without its last character, however many bytes that has.
std::string_view drop_last(std::string_view text);

}  // namespace dovrana::utf8
