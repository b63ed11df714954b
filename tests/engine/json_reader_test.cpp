/*
 * Holds the engine's JSON reader to the behaviour of nlohmann::json, which serves as the reference
 * for both values and refusals. Texts from real files, lists of edge cases and a seeded random
 * generator all go through agrees(), which reads each with the library, with read_json() in one
 * go, and with JsonReading in small steps. The results are then compared by same(), which is
 * stricter than the library's own comparison. No expected values are written down, so a new case
 * needs only its text.
 */
#include "engine/json_reader.hpp"

#include "harness/simulation.hpp"
#include "support/bits.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>

namespace dovrana {
namespace {

using Json = nlohmann::json;

/// Whether two values are the same to the bit: the library's own == takes 1 for 1.0 and -0.0 for
/// 0.0, and reads neither order nor kind of number.
bool same(const Json& a, const Json& b) {
    // Equal sizes are a precondition of the std::equal calls below, which take no end for the
    // second range. The type tells signed, unsigned and floating-point numbers apart.
    if (a.type() != b.type() || a.size() != b.size()) return false;
    switch (a.type()) {
        case Json::value_t::object:
            return std::equal(a.items().begin(), a.items().end(), b.items().begin(),
                              [](const auto& x, const auto& y) {
                                  return x.key() == y.key() && same(x.value(), y.value());
                              });
        case Json::value_t::array: return std::equal(a.begin(), a.end(), b.begin(), same);
        case Json::value_t::number_float:
            // Comparing bits tells -0.0 from 0.0 and shows an error in the last binary digit,
            // which a tolerance would hide.
            return bits_of<std::uint64_t>(a.get<double>()) ==
                   bits_of<std::uint64_t>(b.get<double>());
        // Strings, booleans, integers and null: as the types are already known to match, ==
        // converts nothing here.
        default: return a == b;
    }
}

/// What reading the text a few bytes at a time gives, or its refusal.
std::optional<Json> read_in_steps(const std::string& text, std::size_t bytes,
                                  std::string& refusal) {
    try {
        JsonReading reading(text);
        // advance() gives true once the text is read to its end, and only then is the value taken.
        // A refusal may come from any step, as an exception.
        while (!reading.advance(bytes)) {
        }
        return reading.take();
    } catch (const std::runtime_error& error) {
        // Only a std::runtime_error counts as a refusal. Any other exception leaves this function
        // and fails the test.
        refusal = error.what();
        return std::nullopt;
    }
}

/// Reads the text both ways, and ours also a byte and a few bytes at a time: all refuse it, or
/// all give the same values.
testing::AssertionResult agrees(const std::string& text) {
    std::optional<Json> theirs;
    // With exceptions turned off, the library marks a malformed text by a discarded value, which
    // leaves `theirs` empty.
    if (Json parsed = Json::parse(text, nullptr, false); !parsed.is_discarded()) {
        theirs = std::move(parsed);
    }
    std::optional<Json> ours;
    std::string refusal;
    try {
        ours = read_json(text);
    } catch (const std::runtime_error& error) {
        refusal = error.what();
    }
    if (!theirs && !ours) {
        // Where both refuse, the reading must refuse a byte at a time as well, with a step's end
        // after each byte.
        if (read_in_steps(text, 1, refusal))
            return testing::AssertionFailure() << "took in steps " << text;
        return testing::AssertionSuccess();
    }
    if (!ours) return testing::AssertionFailure() << "refused " << text << ": " << refusal;
    if (!theirs) return testing::AssertionFailure() << "took " << text << " as " << ours->dump();
    if (!same(*ours, *theirs)) {
        // Invalid UTF-8 in a string would make a plain dump() throw, so it is replaced in the
        // message.
        return testing::AssertionFailure()
               << text << " reads as " << ours->dump(-1, ' ', false, Json::error_handler_t::replace)
               << ", not " << theirs->dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    // Steps of one byte can stop inside any token, escape or multi-byte character; steps of seven
    // stop at other places and take several bytes at once.
    for (const std::size_t bytes : {1, 7}) {
        const auto stepped = read_in_steps(text, bytes, refusal);
        if (!stepped)
            return testing::AssertionFailure() << "refused in steps " << text << ": " << refusal;
        // `ours` has already been found the same as the library's value, so this compares with
        // both.
        if (!same(*stepped, *ours)) {
            return testing::AssertionFailure()
                   << text << " reads in steps of " << bytes << " as "
                   << stepped->dump(-1, ' ', false, Json::error_handler_t::replace);
        }
    }
    return testing::AssertionSuccess();
}

TEST(JsonReader, ReadsEveryPatientFileAsTheLibraryDoes) {
    // Counted because an empty folder would otherwise pass without a single comparison.
    int files = 0;
    const auto folder = baked_resources() / "images/reception/characters_mesh";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto kind = entry.path().extension();
        if (kind != ".json" && kind != ".atlas") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        EXPECT_TRUE(agrees(text.str())) << entry.path();
        ++files;
    }
    EXPECT_EQ(files, 4);  // both bodies' skeletons and atlases
}

TEST(JsonReader, ReadsNumbersToTheSameValuesAndKinds) {
    // Many of these sit at a boundary. 9223372036854775808 is one too large for a signed 64-bit
    // integer but fits an unsigned one, and 18446744073709551616 fits neither and becomes a
    // double. 9007199254740993 is exact as an integer, but with ".0" it lies halfway between two
    // doubles. 2.4e-324 rounds to zero, and 2.5e-324 to the smallest double above it.
    const char* const numbers[] = {
        // integers, at the limits of their kinds and past them
        "0", "-0", "7", "-7", "9007199254740993", "9223372036854775807", "9223372036854775808",
        "-9223372036854775808", "-9223372036854775809", "10000000000000000000",
        "18446744073709551615", "18446744073709551616", "123456789012345678901234567890",
        // zeros and signs
        "0.0", "-0.0", "0e0", "-0e-5", "0.000e999999999999", "-0.0E+12",
        // exponents
        "1e5", "1E5", "1e+5", "1e-5", "2.5e22", "1e22", "1e23", "1e-22", "1e-23", "12e-24",
        "1.5e308", "1.7976931348623157e308", "1.7976931348623158e308", "4e-320", "4.9e-324",
        "2.4e-324", "2.5e-324", "1e-400", "2.2250738585072011e-308", "2.2250738585072014e-308",
        "1e0000000000000000000000001", "1e-99999999999999999999",
        // fractions short and long
        "0.1", "0.3", "-0.25", "123.456e-3", "0.000001", "100000000000000000000000e-23",
        "9007199254740992.0", "9007199254740993.0", "9007199254740994.0", "123456789012345.6",
        "1234567890123456.7", "12345678901234567.8", "1234567890123456789.0",
        "1.2345678901234567890123", "3.14159265358979323846264338327950288",
        "1.00000000000000011102230246251565404236316680908203125",
        "1.00000000000000011102230246251565404236316680908203124", "0.30000000000000004", "7.0e-10",
        "0.00000000000000000000000000000000000000001", "1000000000000000000000.0",
        "50.000000000000000000000000000000000000000"};
    for (const char* number : numbers) {
        EXPECT_TRUE(agrees(number));
        // In an array a number ends at a comma or bracket instead of the end of the text. Those
        // that have a sign already become "--7" and the like, which both must refuse.
        EXPECT_TRUE(agrees(std::string("[") + number + ", -" + number + "]"));
    }

    // Numbers as a skeleton writes them, and others, of every length and scale.
    std::mt19937_64 chance(5);
    // The generator has a fixed seed, so a failure comes back on the next run.
    for (int i = 0; i < 20000; ++i) {
        const auto bits = chance();
        // Random bits taken as a double spread over all exponents, very small and very large ones
        // included. Infinities and NaN are passed over, as JSON cannot write them.
        double value = bits_of<double>(bits);
        if (!std::isfinite(value)) continue;
        // Every odd round gives thousandths from -1000 to 999.999 instead: a remainder of 1234567
        // becomes 234.567.
        if (i % 2) value = static_cast<double>(bits % 2000000) / 1000 - 1000;
        char text[40];
        // From 1 to 17 significant digits, the latter enough to tell any two doubles apart.
        // Rounding to few digits may push a value past the largest double, as in "2e+308"; then
        // both must refuse it.
        std::snprintf(text, sizeof text, "%.*g", 1 + i % 17, value);
        ASSERT_TRUE(agrees(text));
    }
}

TEST(JsonReader, RefusesWhatTheLibraryRefusesAndTakesTheRest) {
    // The two headings only sort the cases. Nothing checks them: a text passes when both readers
    // take it alike or both refuse it.
    const char* const texts[] = {
        // well-formed
        " {\"a\": [true, false, null, {}, [], \"\"], \"b\": {\"c\": [[1], [2, [3]]]}} ",
        "{\"a\": 1, \"a\": [2]}", "\xEF\xBB\xBF[1]",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\\u00e9\\uD83D\\ude00\"", "\"\\u0000\"",
        "\"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80\"", "\t\r\n3\n", "{\"\": \"\"}",
        // malformed
        "", " ", "[", "]", "{", "[1,]", "[,1]", "[1 2]", "[1]]", "{\"a\":1,}", "{\"a\" 1}",
        "{a: 1}", "{\"a\"}", "{1: 2}", "[1] x", "{} {}", "01", "-01", "1.", ".5", "-", "+1", "1e",
        "1e+", "1.e5", "0x10", "1e400", "-1e309", "NaN", "Infinity", "tru", "nul", "falsey", "True",
        "\"a", "\"\\x\"", "\"\\u12\"", "\"\\u12G4\"", "\"\\ud800\"", "\"\\ud800\\u0041\"",
        "\"\\udc00\"", "\"tab\there\"", "\"a\nb\"", "\"\xC0\x80\"", "\"\xC3\"", "\"\xE0\x80\x80\"",
        "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xF5\x80\x80\x80\"", "\"\x80\"", "\xEF\xBB",
        "[1]\xEF\xBB\xBF", "/* no */ 1", "[1, // no\n2]"};
    for (const char* text : texts) EXPECT_TRUE(agrees(text));
    // The length is given since a plain C string would end at the NUL. Here it is a raw control
    // character inside a string; below it stands after the value, before further text, and within
    // an array.
    EXPECT_TRUE(agrees(std::string("[\"a\0b\"]", 7)));
    EXPECT_TRUE(agrees(std::string("[1]\0", 4)));
    EXPECT_TRUE(agrees(std::string("[1] \0 x", 7)));
    EXPECT_TRUE(agrees(std::string("[1\0]", 4)));
}

}  // namespace
}  // namespace dovrana
