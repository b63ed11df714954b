/*
 * Encrypts with AES-256 in CBC mode, and turns bytes into Base64 and back, through OpenSSL's EVP
 * calls. Encrypting and decoding answer nullopt for input of the wrong shape or a call that fails.
 * Each call has its own buffers, so the object keeps nothing between calls.
 */
#include "platform/sdl/openssl_crypto.hpp"

#include <openssl/evp.h>

#include <memory>

namespace dovrana::sdl {
namespace {

constexpr std::size_t key_size = 32;
constexpr std::size_t block_size = 16;

const unsigned char* input(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* output(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int size_of(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

std::optional<std::string> OpenSslCrypto::encrypt(std::string_view plain, std::string_view key,
                                                  std::string_view iv) const {
    // OpenSSL takes bare pointers, and would read past the end of a shorter key or iv.
    if (key.size() != key_size || iv.size() != block_size) return std::nullopt;

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes: 20 bytes of text get a buffer of 36, of which a body of 16 and a
    // tail of 16 are kept.
    std::string cipher(plain.size() + block_size, '\0');
    int body = 0;
    int tail = 0;
    if (!context ||
        !EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, input(key), input(iv)) ||
        !EVP_EncryptUpdate(context.get(), output(cipher), &body, input(plain), size_of(plain)) ||
        !EVP_EncryptFinal_ex(context.get(), output(cipher) + body, &tail)) {
        return std::nullopt;
    }
    cipher.resize(body + tail);
    return cipher;
}

std::string OpenSslCrypto::base64_encode(std::string_view bytes) const {
    // Four characters for every three bytes begun, and one for the zero that OpenSSL writes at the
    // end: 4 bytes take 9, of which 8 are kept.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(output(text), input(bytes), size_of(bytes)));
    return text;
}

std::optional<std::string> OpenSslCrypto::base64_decode(std::string_view text) const {
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    // OpenSSL takes "=" anywhere, and decodes it as zeros.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const std::size_t padding = text.size() - digits.size();
    if (text.size() % 4 != 0 || padding > 2 ||
        digits.find_first_not_of(alphabet) != std::string_view::npos) {
        return std::nullopt;
    }

    std::string bytes(text.size() / 4 * 3, '\0');
    if (EVP_DecodeBlock(output(bytes), input(text), size_of(text)) < 0) return std::nullopt;
    // Each group gave three bytes, padding included: "TWE=" decodes to 3, of which 2 are kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace dovrana::sdl
