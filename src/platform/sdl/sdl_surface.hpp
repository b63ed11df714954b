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

}  // namespace dovrana::sdl
