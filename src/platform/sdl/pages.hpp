#pragma once

#include <cstddef>

namespace dovrana::sdl {

/// Gives the memory of the whole pages that lie among these bytes back to the system, where it can.
/// Only for bytes that are not read again before they are freed: what they held is lost.
void give_back_pages(const void* start, std::size_t bytes);

}  // namespace dovrana::sdl
