#pragma once

#include "support/loopback_server.hpp"

#include <string>
#include <string_view>

namespace dovrana {

/// One server on 127.0.0.1 for all four hosts, whose answers make the desktop show what it can: ad
/// settings by which a house ad is due at every hook and as often as it can load, a house ad with
/// its template and pictures, a privacy notice that asks to be read, and games of our own to
/// promote with their pictures.
class ServedHosts : public LoopbackServer {
public:
    ServedHosts();

    /// Points the game at this server.
    std::string deployment() const;

    /// The promoted games' ids, and so their pictures' names, begin with this.
    static constexpr std::string_view promoted_prefix = "served_";

    /// The house ad's close button.
    static constexpr std::string_view house_close = "house_close.png";

    /// The privacy notice's first line.
    static constexpr std::string_view notice = "We care about your privacy.";

private:
    void serve_picture(const std::string& path, const std::string& baked);
    Reply house_reply(const std::string& target) const;
};

}  // namespace dovrana
