#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string_view>

namespace dovrana {

/// Reads JSON text to exactly the values that `nlohmann::json::parse` gives, integers as integers
/// and floats as the same doubles, and refuses what it refuses, with an error that says where.
/// It is faster at numbers: one with at most 19 significant digits whose double is an exact
/// product or quotient of two exact doubles is worked out at once, and only the rest go to the C
/// library, whose conversion is slow where long doubles are emulated.
nlohmann::json read_json(std::string_view text);

}  // namespace dovrana
