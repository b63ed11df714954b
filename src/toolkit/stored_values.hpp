#pragma once

#include "platform/system.hpp"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string_view>

namespace dovrana {

// Files can hold anything. These let through only what the game can count with.

inline constexpr UnixTime seconds_per_day = 86400;

/// Nothing for a number that no clock would give.
std::optional<UnixTime> as_date(std::optional<double> number);

/// Nothing unless it is a whole number from `low` to `high`.
std::optional<int> as_whole(std::optional<double> number, int low, int high);

std::optional<double> as_number(const nlohmann::json& value);

/// The member of an object; null for anything else.
const nlohmann::json& member(const nlohmann::json& object, std::string_view key);

/// How many objects and arrays a table may have one inside the other: copying and writing a table
/// recurse.
inline constexpr int deepest_table = 64;

/// Nothing for a text that is no JSON object or array, or is nested deeper than `deepest_table`.
std::optional<nlohmann::json> decode_table(std::string_view text);

}  // namespace dovrana
