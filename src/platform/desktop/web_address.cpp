/*
 * Turns text into a `WebAddress`, or into nothing when it is not an http or https address with a
 * host. `parse` checks the scheme itself, escapes the text and has curl find the host, which tells
 * whether the address is loopback. `redirect` puts a new location through `parse` and adds a rule
 * of its own.
 */
#include "platform/desktop/web_address.hpp"

#include "platform/ascii.hpp"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>

namespace dovrana::desktop {
namespace {

std::string escape(std::string_view text) {
    constexpr std::string_view hex = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : text) {
        // A '%' is let through, so escapes already in the text are not escaped twice. A space is
        // 32, which gives the digits 2 and 0: "%20".
        if (c <= ' ' || c > '~' || c == '#') {
            escaped += {'%', hex[c / 16], hex[c % 16]};
        } else {
            escaped += static_cast<char>(c);
        }
    }
    return escaped;
}

std::optional<std::string> host_of(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    char* host = nullptr;
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl_url_get(parts.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&curl_free)> owner(host, curl_free);
    return ascii::lower(host);
}

bool is_loopback_host(const std::string& host) {
    in_addr number{};
    // The prefix alone would also fit a name such as "127.a", so the whole host must parse as an
    // IPv4 number.
    return host == "localhost" || host == "[::1]" ||
           (host.starts_with("127.") && inet_pton(AF_INET, host.c_str(), &number) == 1);
}

}  // namespace

std::optional<WebAddress> WebAddress::parse(std::string_view text) {
    constexpr std::string_view separator = "://";
    const std::size_t scheme_end = text.find(separator);
    if (scheme_end == std::string_view::npos) return std::nullopt;
    const std::string scheme = ascii::lower(text.substr(0, scheme_end));
    if (scheme != "http" && scheme != "https") return std::nullopt;

    // Left to itself, curl would take the "path" of "https:///path" for a host.
    if (text.substr(scheme_end + separator.size()).starts_with('/')) return std::nullopt;

    std::string url = escape(text);
    const auto host = host_of(url);
    if (!host || host->empty()) return std::nullopt;
    return WebAddress{.url = std::move(url),
                      .is_secure = scheme == "https",
                      .is_loopback = is_loopback_host(*host)};
}

std::optional<WebAddress> WebAddress::redirect(std::string_view location) const {
    // `parse` would escape the '#' and make the fragment part of the address, so it is cut off
    // first. A location without a scheme, such as "/next", gives nothing.
    auto next = parse(location.substr(0, location.find('#')));
    // A secure address may not lead to one that is not.
    if (next && is_secure && !next->is_secure) return std::nullopt;
    return next;
}

}  // namespace dovrana::desktop
