#pragma once

#include <cstdlib>
#include <string>

namespace dovrana {

/// How long a run that can be made longer goes: the variable's number if it is set, else the
/// short run's.
inline long count_from(const char* variable, long otherwise) {
    const char* text = std::getenv(variable);
    return text && *text ? std::stol(text) : otherwise;
}

}  // namespace dovrana
