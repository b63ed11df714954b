#include "platform/desktop/image_header.hpp"

namespace dovrana::desktop {
namespace {

using namespace std::string_view_literals;

// The signature, and the length and name of the chunk that must come first.
constexpr auto png_start = "\x89PNG\r\n\x1a\n\0\0\0\rIHDR"sv;
constexpr auto jpeg_start = "\xff\xd8"sv;

std::uint32_t big_endian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

std::optional<ImageHeader> read_png(std::string_view fields) {
    if (fields.size() < 8) return std::nullopt;
    return ImageHeader{ImageFormat::png, big_endian(fields.substr(0, 4)),
                       big_endian(fields.substr(4, 4))};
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

}  // namespace dovrana::desktop
