#pragma once

#include "platform/codecs.hpp"

namespace dovrana::sdl {

/// A typeface over SDL2_ttf from the bytes of a font file. Null for a broken one.
std::unique_ptr<Typeface> open_sdl_typeface(std::string bytes);

}  // namespace dovrana::sdl
