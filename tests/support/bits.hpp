#pragma once

#include <cstring>

namespace dovrana {

/// The same bits as another type (libc++ 14 has no std::bit_cast).
template <class To, class From>
To bits_of(From from) {
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace dovrana
