#pragma once

#include <span>

namespace dovrana::fuzz {

/// Makes the checksum of each chunk right again, or the decoder would refuse every changed file.
/// Leaves anything but a PNG file alone.
void mend_png_checksums(std::span<char> file);

}  // namespace dovrana::fuzz
