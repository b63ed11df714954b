#include "toolkit/strings.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <iomanip>
#include <memory>
#include <sstream>

namespace dovrana {

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    const auto fields = split_views(text, separator);
    return {fields.begin(), fields.end()};
}

std::vector<std::string_view> split_views(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> fields;
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end =
            separator.empty() ? text.size() : std::min(text.find(separator, start), text.size());
        if (end > 0) fields.push_back(text.substr(start, end - start));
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

namespace {

/// Printed as printf would in the "C" locale, whatever the locale of the device.
template <class Number>
std::string printed(Number number, std::ios_base::fmtflags style, int precision) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text.flags(style);
    text << std::setprecision(precision) << number;
    return text.str();
}

/// Whether the text reads back as exactly that float.
bool reads_back(const std::string& text, float number) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    float read = 0;
    return static_cast<bool>(stream >> read) && read == number;
}

/// The shortest text of that style which reads back as the number.
std::string shortest(float number, std::ios_base::fmtflags style, int most_precision) {
    for (int precision = 0;; ++precision) {
        std::string text = printed(number, style, precision);
        if (precision == most_precision || reads_back(text, number)) return text;
    }
}

}  // namespace

std::string format_number(double number) {
    return printed(number, std::ios_base::fmtflags{}, 14);
}

std::string format_number(float number) {
    if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";
    // The shorter of the fixed and the scientific forms, and the fixed one when they are as long.
    std::string fixed = shortest(number, std::ios_base::fixed, 160);
    std::string scientific = shortest(number, std::ios_base::scientific, 9);
    return scientific.size() < fixed.size() ? scientific : fixed;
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
    // A sign of its own, a space or a hexadecimal prefix is not part of a decimal number.
    const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
    if (digits.empty() ||
        !(std::isdigit(static_cast<unsigned char>(digits[0])) || digits[0] == '.') ||
        digits.find_first_of("xX") != digits.npos) {
        return std::nullopt;
    }
#if defined(__GLIBCXX__)
    // As the library's stream reads it, without a stream for every number: a number too large, or
    // so small that it reads as zero, is out of range.
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(number)) {
        return std::nullopt;
    }
#else
    std::istringstream stream{std::string(text)};
    stream.imbue(std::locale::classic());
    double number = 0;
    stream >> std::noskipws >> number;
    if (!stream || stream.peek() != std::char_traits<char>::eof() || !std::isfinite(number)) {
        return std::nullopt;
    }
#endif
    // Too small a number is not read as zero.
    const std::string_view mantissa = digits.substr(0, digits.find_first_of("eE"));
    if (number == 0 && mantissa.find_first_of("123456789") != mantissa.npos) return std::nullopt;
    return number;
}

}  // namespace dovrana
