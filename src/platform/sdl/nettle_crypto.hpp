/*
 * AES-256 in CBC mode and Base64, both done by Nettle, behind the Crypto interface; the object
 * keeps no state between calls.
 */
#pragma once

#include "platform/crypto.hpp"

namespace dovrana::sdl {

class NettleCrypto : public Crypto {
public:
    std::optional<std::string> encrypt(std::string_view plain, std::string_view key,
                                       std::string_view iv) const override;
    std::string base64_encode(std::string_view bytes) const override;
    std::optional<std::string> base64_decode(std::string_view text) const override;
};

}  // namespace dovrana::sdl
