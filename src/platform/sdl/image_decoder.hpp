#pragma once

#include "platform/bitmap.hpp"
#include "platform/sdl/sdl_surface.hpp"

#include <optional>
#include <string_view>

namespace dovrana::sdl {

/// A PNG or JPEG file's premultiplied pixels, through SDL2_image; nothing for a broken file or one
/// that declares a side over `Codecs::max_image_side`. Apart from `SdlCodecs`, so that a program
/// that only decodes pictures needs no fonts.
std::optional<Bitmap> decode_image(std::string_view bytes);

/// The same file's pixels as SDL2_image gives them, straight alpha in the file's own format, with
/// the same checks; null where `decode_image` gives nothing.
Surface decode_surface(std::string_view bytes);

}  // namespace dovrana::sdl
