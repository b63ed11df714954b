/*
 * Makes a random UUID by replacing the placeholders of a version 4 template with digits.
 */
#include "platform/desktop/no_ad_plugins.hpp"

#include <random>

namespace dovrana::desktop {

std::optional<std::string> NoAdPlugins::get_random_UUID() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        if (c == 'x') c = digits[random() % 16];
        // The variant digit is one of 8, 9, a and b.
        if (c == 'y') c = digits[8 + random() % 4];
    }
    return uuid;
}

}  // namespace dovrana::desktop
