#pragma once

#include "platform/codecs.hpp"

namespace dovrana::sdl {

/// PNG and JPEG through SDL2_image, and fonts through SDL2_ttf. Needs no display.
class SdlCodecs : public Codecs {
public:
    SdlCodecs();

    std::optional<Bitmap> decode_image(std::string_view bytes) override;
    std::optional<std::string> encode_image(const Bitmap& bitmap, ImageFormat format) override;

    /// The typeface may outlive these codecs.
    std::unique_ptr<Typeface> open_typeface(std::string bytes) override;
};

}  // namespace dovrana::sdl
