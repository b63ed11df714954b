/*
 * Compares NettleCrypto with known results, for encryption and for base64 in both directions.
 * Input that does not fit gives no value rather than a wrong one.
 */
#include "platform/sdl/nettle_crypto.hpp"

#include <gtest/gtest.h>

namespace dovrana::sdl {
namespace {

TEST(NettleCrypto, EncryptsAsTheOpenSslCommandDoes) {
    const NettleCrypto crypto;
    const std::string key(32, 'k');
    const std::string iv(16, 'i');
    EXPECT_EQ(crypto.encrypt("sixteen byte txt", key, iv),
              crypto.base64_decode("19SnoDt87GnRFk876aB0+CKn8x9XvmhvaA8IzTKSZ5k=").value());
    // Padding is added even to empty text, which comes out as one block of 16 bytes.
    EXPECT_EQ(crypto.encrypt({}, key, iv).value().size(), 16u);
    // A key of 33 bytes is refused, not shortened.
    EXPECT_FALSE(crypto.encrypt("a", key + "k", iv));
    EXPECT_FALSE(crypto.encrypt("a", key, ""));
}

TEST(NettleCrypto, Base64IsStandardUnbrokenAndStrict) {
    const NettleCrypto crypto;
    // 300 bytes make 300 / 3 * 4 = 400 digits, with no line break among them.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"\xfb\xff\xfe", "+//+"},
        {std::string(300, '\0'), std::string(400, 'A')}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(crypto.base64_encode(bytes), text);
        EXPECT_EQ(crypto.base64_decode(text), bytes);
    }
    // The bits of the last digit beyond the last byte are ignored.
    EXPECT_EQ(crypto.base64_decode("Zh=="), "f");
    EXPECT_EQ(crypto.base64_decode("Zm9="), "fo");
    // These lack padding, have too much of it, go on after it, or hold characters that are no
    // digits.
    for (const char* text : {"Zg", "Z===", "====", "Zg==Zg==", "Zm8*", "    "}) {
        EXPECT_FALSE(crypto.base64_decode(text)) << text;
    }
}

}  // namespace
}  // namespace dovrana::sdl
