#include "platform/sdl/nettle_crypto.hpp"

#include <nettle/aes.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>

#include <algorithm>
#include <cstdint>

namespace dovrana::sdl {
namespace {

const std::uint8_t* input(std::string_view text) {
    return reinterpret_cast<const std::uint8_t*>(text.data());
}

std::uint8_t* output(std::string& text) {
    return reinterpret_cast<std::uint8_t*>(text.data());
}

}  // namespace

std::optional<std::string> NettleCrypto::encrypt(std::string_view plain, std::string_view key,
                                                 std::string_view iv) const {
    if (key.size() != AES256_KEY_SIZE || iv.size() != AES_BLOCK_SIZE) return std::nullopt;

    // PKCS #7: a whole block of padding where the text fills its last block.
    const std::size_t padding = AES_BLOCK_SIZE - plain.size() % AES_BLOCK_SIZE;
    std::string blocks(plain);
    blocks.append(padding, static_cast<char>(padding));

    aes256_ctx context;
    aes256_set_encrypt_key(&context, input(key));
    std::uint8_t vector[AES_BLOCK_SIZE];
    std::copy(iv.begin(), iv.end(), vector);
    std::string cipher(blocks.size(), '\0');
    cbc_aes256_encrypt(&context, vector, blocks.size(), output(cipher), input(blocks));
    return cipher;
}

std::string NettleCrypto::base64_encode(std::string_view bytes) const {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), input(bytes));
    return text;
}

std::optional<std::string> NettleCrypto::base64_decode(std::string_view text) const {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // Whole groups of four, with at most two "=" and those only at the end.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    if (text.size() % 4 != 0 || text.size() - digits.size() > 2 ||
        digits.find_first_not_of(alphabet) != std::string_view::npos) {
        return std::nullopt;
    }

    // The digits alone, without the "=": the bits of the last digit beyond the last byte are
    // ignored, where Nettle's own padding rule would refuse a text whose bits there are not zero.
    base64_decode_ctx context;
    base64_decode_init(&context);
    std::string bytes(BASE64_DECODE_LENGTH(digits.size()), '\0');
    std::size_t size = bytes.size();
    if (!base64_decode_update(&context, &size, output(bytes), digits.size(), digits.data())) {
        return std::nullopt;
    }
    bytes.resize(size);
    return bytes;
}

}  // namespace dovrana::sdl
