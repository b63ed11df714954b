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

inline std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c -= 'a' - 'A';
    }
    return result;
}

}  // namespace dovrana::ascii
