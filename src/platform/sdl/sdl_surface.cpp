/*
 * Converts between bitmaps, whose colours are premultiplied by alpha, and SDL surfaces, whose
 * colours are not. Reading handles RGBA32 and plain RGB24 directly, through one loop with a reader
 * for each format; other surfaces are first converted to RGBA32.
 */
#include "platform/sdl/sdl_surface.hpp"

#include <SDL.h>

#include <algorithm>

namespace dovrana::sdl {
namespace {

const std::uint8_t* row_of(const SDL_Surface& surface, int y) {
    // The pitch is in bytes and may include padding after a row; the wide type keeps the offset
    // from overflowing an int.
    return static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
}

/// value × alpha / 255, rounded, without a division.
std::uint8_t scaled(unsigned value, unsigned alpha) {
    // The 128 rounds to nearest, and adding the high byte makes up for dividing by 256: 255 × 255
    // gives 65153, then 65407, then 255.
    const unsigned product = value * alpha + 128;
    return static_cast<std::uint8_t>((product + (product >> 8)) >> 8);
}

Pixel premultiplied(Pixel p) {
    // Nearly every pixel of a picture is one of these two.
    if (p.a == 255) return p;
    if (p.a == 0) return {};
    return {scaled(p.r, p.a), scaled(p.g, p.a), scaled(p.b, p.a), p.a};
}

Pixel straight(Pixel p) {
    // Alpha 0 has to leave here, before the division by it.
    if (p.a == 255 || p.a == 0) return p;
    const auto restored = [&](int value) {
        // Rounding loses a little: 200 at alpha 128 is stored as 100 and comes back as 199. The
        // cap holds colours that exceed their alpha.
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + p.a / 2) / p.a));
    };
    return {restored(p.r), restored(p.g), restored(p.b), p.a};
}

template <typename Read>
void read_pixels(const SDL_Surface& surface, int first_row, int rows, Pixel* out, Read read) {
    const int step = surface.format->BytesPerPixel;
    for (int y = first_row; y < first_row + rows; ++y) {
        const std::uint8_t* in = row_of(surface, y);
        for (const Pixel* end = out + surface.w; out != end; in += step) *out++ = read(in);
    }
}

// A colour key makes some pixels transparent, but RGB24 is read as wholly opaque, so a keyed
// surface has to be converted.
bool is_readable(SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGBA32 ||
           (surface.format->format == SDL_PIXELFORMAT_RGB24 && !SDL_HasColorKey(&surface));
}

}  // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface to_surface(const Bitmap& bitmap) {
    if (bitmap.empty()) return nullptr;
    Surface surface(
        SDL_CreateRGBSurfaceWithFormat(0, bitmap.width, bitmap.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (surface) {
        // Copied as one run, which relies on rows of four-byte pixels having no padding between
        // them.
        std::transform(bitmap.pixels.begin(), bitmap.pixels.end(),
                       static_cast<Pixel*>(surface->pixels), straight);
    }
    return surface;
}

Bitmap to_bitmap(SDL_Surface& surface) {
    if (!is_readable(surface)) {
        const Surface converted(SDL_ConvertSurfaceFormat(&surface, SDL_PIXELFORMAT_RGBA32, 0));
        // This recurses only once, since the converted surface is RGBA32.
        return converted ? to_bitmap(*converted) : Bitmap{};
    }
    Bitmap bitmap(surface.w, surface.h);
    read_rows(surface, 0, surface.h, bitmap.pixels.data());
    return bitmap;
}

Surface to_readable(Surface surface) {
    if (!surface || is_readable(*surface)) return surface;
    return Surface(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

void read_rows(const SDL_Surface& surface, int first_row, int rows, Pixel* out) {
    if (surface.format->format == SDL_PIXELFORMAT_RGBA32) {
        return read_pixels(surface, first_row, rows, out, [](const std::uint8_t* in) {
            return premultiplied({in[0], in[1], in[2], in[3]});
        });
    }
    // Any other format is taken for RGB24, so callers must have checked it.
    read_pixels(surface, first_row, rows, out, [](const std::uint8_t* in) {
        return Pixel{in[0], in[1], in[2], 255};
    });
}

}  // namespace dovrana::sdl
