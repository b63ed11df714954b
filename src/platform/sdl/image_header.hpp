#pragma once

#include "platform/codecs.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace dovrana::sdl {

struct ImageHeader {
    ImageFormat format;
    std::uint32_t width;
    std::uint32_t height;
};

/// What a PNG or JPEG file declares about itself, read without decoding it. Nothing for a PNG
/// file that is cut off.
std::optional<ImageHeader> read_image_header(std::string_view bytes);

}  // namespace dovrana::sdl
