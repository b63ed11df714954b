#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

/// The fields between separators. An empty first or last field is left out; any other stays.
std::vector<std::string> split(std::string_view text, std::string_view separator = " ");

/// The same fields, as parts of the text.
std::vector<std::string_view> split_views(std::string_view text, std::string_view separator);

/// The same with every field kept, so that there is always one more than there are separators.
std::vector<std::string> my_split(std::string_view text, std::string_view separator);

/// In decimal with up to 14 significant digits: 42, 0.5, 1800000000.
std::string format_number(double number);

/// With no more digits than tell it from other floats: 0.3, and not 0.30000001192093.
std::string format_number(float number);

/// With exactly so many decimals: 0.500000.
std::string format_fixed(double number, int decimals);

/// Plain matching, from left to right. An empty `from` matches nowhere.
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

/// Nothing unless the whole text is a finite decimal number.
std::optional<double> parse_number(std::string_view text);

}  // namespace dovrana
