#pragma once

#include "platform/bitmap.hpp"

#include <memory>

struct SDL_Surface;

namespace dovrana::sdl {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A copy with the straight alpha that SDL and image files have. Null for an empty bitmap.
Surface to_surface(const Bitmap& bitmap);

/// A premultiplied copy of a surface of any format. Empty where SDL cannot convert it.
Bitmap to_bitmap(SDL_Surface& surface);

/// The surface itself if `read_rows` reads its format, else a copy in one that it reads; null
/// where SDL cannot convert it.
Surface to_readable(Surface surface);

/// Writes `rows` rows of a surface that `to_readable` gave, from `first_row` on, to `out` as
/// premultiplied pixels: a band of the pixels at a time, without a copy of all of them.
void read_rows(const SDL_Surface& surface, int first_row, int rows, Pixel* out);

}  // namespace dovrana::sdl
