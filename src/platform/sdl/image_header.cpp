#include "platform/sdl/image_header.hpp"

namespace dovrana::sdl {
namespace {

using namespace std::string_view_literals;

constexpr auto png_start = "\x89PNG\r\n\x1a\n"sv;
constexpr auto jpeg_start = "\xff\xd8"sv;

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

/// The decoder does not notice the end of its input, and may go on reading there for ever.
bool reaches_last_chunk(std::string_view chunks) {
    constexpr std::size_t frame_size = 12;  // length, name and checksum
    while (chunks.size() >= frame_size) {
        const std::size_t length = big_endian(chunks.substr(0, 4));
        if (length > chunks.size() - frame_size) break;
        if (chunks.substr(4, 4) == "IEND") return true;
        chunks.remove_prefix(frame_size + length);
    }
    return false;
}

std::optional<ImageHeader> read_png(std::string_view chunks) {
    if (!chunks.starts_with("\0\0\0\rIHDR"sv) || !reaches_last_chunk(chunks)) return std::nullopt;
    return ImageHeader{ImageFormat::png, big_endian(chunks.substr(8, 4)),
                       big_endian(chunks.substr(12, 4))};
}

bool starts_frame(unsigned char marker) {
    const bool is_table_or_reserved = marker == 0xc4 || marker == 0xc8 || marker == 0xcc;
    return marker >= 0xc0 && marker <= 0xcf && !is_table_or_reserved;
}

/// Skipping a marker that has no length as if it had one could hide the real frame from us.
bool has_length(unsigned char marker) {
    return marker >= 0xc0 && (marker < 0xd0 || marker > 0xd9);
}

std::optional<ImageHeader> read_jpeg(std::string_view segments) {
    constexpr std::size_t frame_header_size = 9;  // marker, length, precision, height, width
    while (segments.size() >= frame_header_size && segments[0] == '\xff') {
        const auto marker = static_cast<unsigned char>(segments[1]);
        if (starts_frame(marker)) {
            return ImageHeader{ImageFormat::jpeg, big_endian(segments.substr(7, 2)),
                               big_endian(segments.substr(5, 2))};
        }
        const bool is_padding = marker == 0xff;
        const std::size_t size = is_padding ? 1 : 2 + big_endian(segments.substr(2, 2));
        if (!has_length(marker) || size > segments.size()) break;
        segments.remove_prefix(size);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> read_image_header(std::string_view bytes) {
    if (bytes.starts_with(png_start)) return read_png(bytes.substr(png_start.size()));
    if (bytes.starts_with(jpeg_start)) return read_jpeg(bytes.substr(jpeg_start.size()));
    return std::nullopt;
}

}  // namespace dovrana::sdl
