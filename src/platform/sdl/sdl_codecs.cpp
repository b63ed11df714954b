#include "platform/sdl/sdl_codecs.hpp"

#include "platform/sdl/image_header.hpp"
#include "platform/sdl/sdl_surface.hpp"
#include "platform/sdl/sdl_typeface.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace dovrana::sdl {
namespace {

constexpr int jpeg_quality = 90;

/// A stream that can only be written to.
SDL_RWops stream_into(std::string& bytes) {
    SDL_RWops stream{};
    stream.hidden.unknown.data1 = &bytes;
    stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    return stream;
}

}  // namespace

// Left to itself, SDL_image starts its decoders at their first use, which two threads must not race
// for.
SdlCodecs::SdlCodecs() {
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlCodecs::decode_image(std::string_view bytes) {
    const auto header = read_image_header(bytes);
    if (!header || header->width > max_image_side || header->height > max_image_side ||
        !std::in_range<int>(bytes.size())) {
        return std::nullopt;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return std::nullopt;
    const Surface surface(header->format == ImageFormat::png ? IMG_LoadPNG_RW(stream)
                                                             : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    if (!surface) return std::nullopt;

    Bitmap bitmap = to_bitmap(*surface);
    if (bitmap.empty()) return std::nullopt;
    return bitmap;
}

std::optional<std::string> SdlCodecs::encode_image(const Bitmap& bitmap, ImageFormat format) {
    const Surface surface = to_surface(bitmap);
    if (!surface) return std::nullopt;
    std::string bytes;
    SDL_RWops stream = stream_into(bytes);
    const int result = format == ImageFormat::png
                           ? IMG_SavePNG_RW(surface.get(), &stream, 0)
                           : IMG_SaveJPG_RW(surface.get(), &stream, 0, jpeg_quality);
    if (result != 0) return std::nullopt;
    return bytes;
}

std::unique_ptr<Typeface> SdlCodecs::open_typeface(std::string bytes) {
    return open_sdl_typeface(std::move(bytes));
}

}  // namespace dovrana::sdl
