#include "platform/sdl/image_decoder.hpp"

#include "platform/codecs.hpp"
#include "platform/sdl/image_header.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace dovrana::sdl {

Surface decode_surface(std::string_view bytes) {
    const auto header = read_image_header(bytes);
    if (!header || header->width > Codecs::max_image_side ||
        header->height > Codecs::max_image_side || !std::in_range<int>(bytes.size())) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(header->format == ImageFormat::png ? IMG_LoadPNG_RW(stream)
                                                       : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

std::optional<Bitmap> decode_image(std::string_view bytes) {
    const Surface surface = decode_surface(bytes);
    if (!surface) return std::nullopt;
    Bitmap bitmap = to_bitmap(*surface);
    if (bitmap.empty()) return std::nullopt;
    return bitmap;
}

}  // namespace dovrana::sdl
