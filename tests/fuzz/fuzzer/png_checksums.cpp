/*
 * Walks the chunks of a PNG file and overwrites their checksums in place, so the size stays the
 * same; it stops at the first chunk that claims more data than is left.
 */
#include "fuzz/fuzzer/png_checksums.hpp"

#include <cstdint>
#include <string_view>

namespace dovrana::fuzz {
namespace {

constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
constexpr std::size_t word = 4;  // a chunk is its length, its name, its data and its checksum

std::uint32_t crc32(std::span<const char> bytes) {
    std::uint32_t crc = ~0u;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xedb88320 : 0);
    }
    return ~crc;
}

}  // namespace

void mend_png_checksums(std::span<char> file) {
    if (!std::string_view(file.data(), file.size()).starts_with(signature)) return;
    for (auto rest = file.subspan(signature.size()); rest.size() >= 3 * word;) {
        std::size_t length = 0;
        for (const unsigned char byte : rest.first(word)) length = length * 256 + byte;
        // The loop has made sure of 12 bytes, so this subtraction cannot wrap.
        if (length > rest.size() - 3 * word) return;

        // The checksum covers name and data but not the length, and is stored highest byte first.
        std::uint32_t crc = crc32(rest.subspan(word, word + length));
        for (char& byte : rest.subspan(2 * word + length, word)) {
            byte = static_cast<char>(crc >> 24);
            crc <<= 8;
        }
        rest = rest.subspan(3 * word + length);
    }
}

}  // namespace dovrana::fuzz
