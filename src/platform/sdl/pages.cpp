/*
 * Returns the whole pages within a range of bytes to the kernel on Linux, and does nothing
 * elsewhere or under Emscripten.
 */
#include "platform/sdl/pages.hpp"

#include <cstdint>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dovrana::sdl {

void give_back_pages([[maybe_unused]] const void* start, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    // The start is rounded up and the end down, which spares neighbours on shared pages: with
    // pages of 4096, 10000 bytes from 5000 give back 8192 to 12288.
    const std::uintptr_t from = (first + page - 1) / page * page;
    const std::uintptr_t to = (first + bytes) / page * page;
    // NOLINTNEXTLINE(performance-no-int-to-ptr): the pages are named by their addresses
    if (from < to) madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
#endif
}

}  // namespace dovrana::sdl
