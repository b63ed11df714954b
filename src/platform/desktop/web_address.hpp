#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovrana::desktop {

/// An HTTP or HTTPS address that names a host.
struct WebAddress {
    std::string url;  // as given, but for the bytes that cannot stand in a request line
    bool is_secure = false;
    bool is_loopback = false;

    static std::optional<WebAddress> parse(std::string_view text);

    /// Where a redirect from here leads. Nothing if that is off the web, or from HTTPS to HTTP.
    std::optional<WebAddress> redirect(std::string_view location) const;
};

}  // namespace dovrana::desktop
