/*
 * Reads UTF-8 from the front, one character at a time. The public functions share take_first(),
 * which removes a whole sequence if it is valid and a single byte if not. It takes at least one
 * byte each time, so their loops end, and they agree on where characters begin.
 */
#include "engine/utf8.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace dovrana::utf8 {
namespace {

constexpr char32_t replacement = 0xfffd;

bool is_continuation(unsigned char byte) {
    return (byte & 0xc0) == 0x80;
}

/// Takes the first character off a text that is not empty.
char32_t take_first(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The leading one bits give the length: 0xe2 has three, so two bytes follow. A stray
    // continuation byte has one, and is refused below.
    const int marks = std::countl_one(lead);
    const auto more = static_cast<std::size_t>(marks - 1);
    if (marks < 2 || marks > 4 || text.size() < more ||
        !std::all_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(more),
                     is_continuation)) {
        return replacement;
    }
    // The mask drops the length marks, and each further byte adds six bits: e2 82 ac gives 2, then
    // 0x82, then 0x20ac.
    char32_t code = lead & (0x7f >> marks);
    for (const char byte : text.substr(0, more)) code = code << 6 | (byte & 0x3f);
    constexpr std::array<char32_t, 4> least{0, 0x80, 0x800, 0x10000};  // by the bytes that follow
    const bool is_surrogate = code >= 0xd800 && code <= 0xdfff;
    // Catches overlong forms: c0 af would give 0x2f, below the 0x80 that two bytes must reach. The
    // following bytes are not yet removed, so they are read again by themselves.
    if (code < least[more] || code > 0x10ffff || is_surrogate) return replacement;
    text.remove_prefix(more);
    return code;
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += take_first(text);
    return codes;
}

bool is_well_formed(std::string_view text) {
    // Most texts are ASCII, which is looked at eight bytes at a time.
    constexpr std::uint64_t high_bits = 0x8080'8080'8080'8080;
    for (std::uint64_t eight = 0; text.size() >= sizeof eight; text.remove_prefix(sizeof eight)) {
        std::memcpy(&eight, text.data(), sizeof eight);
        // The block stays in the text, and the loop below goes through it by character. The blocks
        // before it were pure ASCII, so no sequence is cut.
        if (eight & high_bits) break;
    }
    while (!text.empty()) {
        const std::size_t left = text.size();
        const bool ascii = static_cast<unsigned char>(text.front()) < 0x80;
        // A malformed sequence gives way to its first byte alone.
        take_first(text);
        // A valid sequence beyond ASCII has at least two bytes. Comparing with the replacement
        // instead would reject a U+FFFD that is properly written in the text.
        if (!ascii && left - text.size() == 1) return false;
    }
    return true;
}

std::string_view drop_last(std::string_view text) {
    std::size_t last = 0;
    for (std::string_view rest = text; !rest.empty(); take_first(rest)) {
        // Ends as the offset where the last character starts; an empty text leaves it at 0.
        last = text.size() - rest.size();
    }
    return text.substr(0, last);
}

}  // namespace dovrana::utf8
