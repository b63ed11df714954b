#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <cmath>

namespace dovrana {
namespace {

/// Copying and writing a table recurse, so its depth is measured before it is built.
bool is_shallow(std::string_view json) {
    constexpr int deepest = 64;
    int depth = 0;
    bool in_text = false;
    for (std::size_t i = 0; i < json.size() && depth <= deepest; ++i) {
        const char c = json[i];
        if (c == '"') in_text = !in_text;
        if (in_text && c == '\\') ++i;
        if (!in_text && (c == '[' || c == '{')) ++depth;
        if (!in_text && (c == ']' || c == '}')) --depth;
    }
    return depth <= deepest;
}

}  // namespace

std::optional<UnixTime> as_date(std::optional<double> number) {
    constexpr double year_10000 = 253'402'300'800;
    if (!number || !(*number >= 0 && *number < year_10000)) return std::nullopt;
    return static_cast<UnixTime>(*number);
}

std::optional<int> as_whole(std::optional<double> number, int low, int high) {
    if (!number || *number < low || *number > high || *number != std::floor(*number)) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

std::optional<double> as_number(const nlohmann::json& value) {
    return value.is_number() ? std::optional(value.get<double>()) : std::nullopt;
}

const nlohmann::json& member(const nlohmann::json& object, std::string_view key) {
    static const nlohmann::json none;
    const auto found = object.find(key);
    return found == object.end() ? none : *found;
}

std::optional<nlohmann::json> decode_table(std::string_view text) {
    if (!is_shallow(text)) return std::nullopt;
    auto table = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!table.is_structured()) return std::nullopt;
    return table;
}

}  // namespace dovrana
