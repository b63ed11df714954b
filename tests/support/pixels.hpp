#pragma once

#include "platform/bitmap.hpp"

#include <gmock/gmock.h>

#include <iosfwd>

namespace dovrana {

/// Matches a pixel of about this colour: renderers may round differently.
testing::Matcher<Pixel> is_about(int r, int g, int b, int tolerance = 4);

std::ostream& operator<<(std::ostream& out, const Pixel& pixel);

}  // namespace dovrana
