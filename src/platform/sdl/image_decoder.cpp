/*
 * Decodes PNG and JPEG bytes in two stages: a surface in whatever format the library yields, then
 * a bitmap of `Pixel`. The header is checked first, so a file refused there never reaches the
 * library.
 */
#include "platform/sdl/image_decoder.hpp"

#include "platform/codecs.hpp"
#include "platform/sdl/image_header.hpp"
#include "platform/sdl/pages.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace dovrana::sdl {

Surface decode_surface(std::string_view bytes) {
    const auto header = read_image_header(bytes);
    // The length must also fit the `int` that SDL takes.
    if (!header || header->width > Codecs::max_image_side ||
        header->height > Codecs::max_image_side || !std::in_range<int>(bytes.size())) {
        return nullptr;
    }
    // Reads the bytes in place, so they must outlive the stream. The loaders leave it open, hence
    // the close below.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) return nullptr;
    Surface surface(header->format == ImageFormat::png ? IMG_LoadPNG_RW(stream)
                                                       : IMG_LoadJPG_RW(stream));
    SDL_RWclose(stream);
    return surface;
}

// The pixels go over a band at a time, and the surface's rows that have gone over are given back,
// so that a large picture is not held twice while it is decoded.
std::optional<Bitmap> decode_image(std::string_view bytes) {
    const Surface surface = to_readable(decode_surface(bytes));
    if (!surface || surface->w <= 0 || surface->h <= 0) return std::nullopt;
    constexpr int band_rows = 64;
    Bitmap bitmap;
    bitmap.width = surface->w;
    bitmap.height = surface->h;
    const auto width = static_cast<std::size_t>(surface->w);
    bitmap.pixels.reserve(width * static_cast<std::size_t>(surface->h));  // not touched yet
    std::vector<Pixel> band(width * band_rows);
    // The last band may be short: 150 rows go over as 64, 64 and 22.
    for (int row = 0; row < surface->h; row += band_rows) {
        const int rows = std::min(band_rows, surface->h - row);
        read_rows(*surface, row, rows, band.data());
        // Stays within the reserved room, so the pixels already there are not moved, which would
        // need a second buffer.
        bitmap.pixels.insert(bitmap.pixels.end(), band.begin(),
                             band.begin() + static_cast<std::ptrdiff_t>(width * rows));
        // Comes after the copy, as the contents of these rows are not to be relied on afterwards.
        give_back_pages(static_cast<const std::uint8_t*>(surface->pixels) +
                            static_cast<std::ptrdiff_t>(row) * surface->pitch,
                        static_cast<std::size_t>(rows) * static_cast<std::size_t>(surface->pitch));
    }
    return bitmap;
}

}  // namespace dovrana::sdl
