#pragma once

#include <string>
#include <string_view>

/// For protocol text, which must read the same in every locale.
namespace dovrana::ascii {

constexpr bool is_control(unsigned char c) {
    return c < ' ' || c == 0x7f;
}

inline std::string lower(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
    }
    return result;
}

/// Without the blanks, tabs and line ends around it, as a header's name and value are read.
constexpr std::string_view trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t start = text.find_first_not_of(blanks);
    if (start == std::string_view::npos) return {};
    return text.substr(start, text.find_last_not_of(blanks) + 1 - start);
}

inline std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return result;
}

}  // namespace dovrana::ascii
