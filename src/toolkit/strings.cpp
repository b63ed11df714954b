#include "toolkit/strings.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>

namespace dovrana {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end =
            separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > 0) fields.emplace_back(text.substr(start, end - start));
        start = end + separator.size();
    }
    return fields;
}

std::vector<std::string> my_split(std::string_view text, std::string_view separator) {
    std::vector<std::string> fields;
    while (true) {
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        fields.emplace_back(text.substr(0, end));
        if (end == text.npos) return fields;
        text.remove_prefix(end + separator.size());
    }
}

std::string format_number(double number) {
    std::array<char, 32> digits{};
    char* const first = digits.data();
    return {
        first,
        std::to_chars(first, first + digits.size(), number, std::chars_format::general, 14).ptr};
}

std::string format_number(float number) {
    std::array<char, 32> digits{};
    char* const first = digits.data();
    return {first, std::to_chars(first, first + digits.size(), number).ptr};
}

std::string format_fixed(double number, int decimals) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << std::fixed << std::setprecision(decimals) << number;
    return text.str();
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (auto at = text.find(from); !from.empty() && at != text.npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<double> parse_number(std::string_view text) {
    double number = 0;
    const char* const last = std::to_address(text.end());
    const auto [end, error] = std::from_chars(std::to_address(text.begin()), last, number);
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

}  // namespace dovrana
