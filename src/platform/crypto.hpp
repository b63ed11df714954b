#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dovrana {

class Crypto {
public:
    virtual ~Crypto() = default;

    /// AES-256-CBC with PKCS #7 padding. Nothing unless the key has 32 bytes and the vector 16.
    virtual std::optional<std::string> encrypt(std::string_view plain, std::string_view key,
                                               std::string_view iv) const = 0;

    virtual std::string base64_encode(std::string_view bytes) const = 0;

    /// Nothing for a text that is not Base64.
    virtual std::optional<std::string> base64_decode(std::string_view text) const = 0;
};

}  // namespace dovrana
