/*
 * Puts SDL2_image and the project's own image and font helpers behind the Codecs interface.
 * Encoding turns the bitmap into a surface with straight alpha, then saves it to a stream whose
 * write callback appends to a string. Decoding and opening fonts are passed on.
 */
#include "platform/sdl/sdl_codecs.hpp"

#include "platform/sdl/image_decoder.hpp"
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
        // SDL counts objects here, not bytes; a lower number would mean a failed write.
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
    // The namespace is needed: the bare name would find this method and call it forever.
    return sdl::decode_image(bytes);
}

std::optional<std::string> SdlCodecs::encode_image(const Bitmap& bitmap, ImageFormat format) {
    const Surface surface = to_surface(bitmap);
    if (!surface) return std::nullopt;
    std::string bytes;
    SDL_RWops stream = stream_into(bytes);
    // The 0 leaves the stream open: it lives on the stack and has no close callback to call.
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
