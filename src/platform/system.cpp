/*
 * Decides by its scheme whether an address may be opened outside the game.
 */
#include "platform/system.hpp"

#include "platform/ascii.hpp"

#include <algorithm>
#include <array>

namespace dovrana {

bool is_web_or_store_url(std::string_view url) {
    constexpr std::array schemes{"http", "https",     "market", "amzn",
                                 "itms", "itms-apps", "zune",   "ms-windows-store"};
    const std::size_t colon = url.find(':');
    if (colon == std::string_view::npos || std::any_of(url.begin(), url.end(), ascii::is_control)) {
        return false;
    }
    return std::find(schemes.begin(), schemes.end(), ascii::lower(url.substr(0, colon))) !=
           schemes.end();
}

}  // namespace dovrana
