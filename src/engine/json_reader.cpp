#include "engine/json_reader.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace dovrana {
namespace {

using Json = nlohmann::json;

// Every power of ten up to 1e22 is a double exactly; 1e23 is not.
constexpr auto exact_powers = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& each : powers) {
        each = power;
        power *= 10;
    }
    return powers;
}();

// The largest of the run of integers that doubles hold exactly.
constexpr std::uint64_t exact_integers = std::uint64_t{1} << 53;

// More digits than this may not fit a 64-bit mantissa.
constexpr int most_digits = 19;

// An exponent beyond this is left to the C library, which knows what it means.
constexpr int largest_exponent = 100000;

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

int hex_value(char c) {
    if (is_digit(c)) return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void append_utf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

/// The digits' value, when it fits 64 bits.
std::optional<std::uint64_t> integer_value(const char* begin, const char* end) {
    constexpr auto largest = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t value = 0;
    for (const char* at = begin; at < end; ++at) {
        const auto digit = static_cast<std::uint64_t>(*at - '0');
        if (value > (largest - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

/// The value of a decimal of few digits and a small exponent, when it is a product or quotient
/// of two doubles that hold their values exactly: one IEEE operation then rounds it correctly.
std::optional<double> exact_decimal(std::uint64_t mantissa, int exponent) {
    if (mantissa == 0) return 0.0;
    while (mantissa % 10 == 0) {
        mantissa /= 10;
        ++exponent;
    }
    const int last = static_cast<int>(exact_powers.size()) - 1;
    if (mantissa > exact_integers || exponent < -last || exponent > last) return std::nullopt;
    const auto value = static_cast<double>(mantissa);
    return exponent >= 0 ? value * exact_powers[exponent] : value / exact_powers[-exponent];
}

}  // namespace

/// Reads a document a part at a time: between two parts it waits at the place of a value, with
/// the containers that it is filling still open.
class JsonReading::Reader {
public:
    explicit Reader(std::string_view text)
        : begin_(text.data()), at_(text.data()), end_(text.data() + text.size()) {
        if (end_ - at_ >= 3 && std::string_view(at_, 3) == "\xEF\xBB\xBF") at_ += 3;
    }

    /// Reads on until the document is complete, true then, or until a value begins at `stop` or
    /// past it, if that comes before the end.
    bool read_until(const char* stop);

    const char* place() const { return at_; }
    Json& root() { return root_; }

private:
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("syntax error at byte " + std::to_string(at_ - begin_) + ": " +
                                 what);
    }

    char peek() const { return at_ < end_ ? *at_ : '\0'; }

    void skip_space() {
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\n' || *at_ == '\r' || *at_ == '\t')) ++at_;
    }

    void expect(char c) {
        skip_space();
        if (peek() != c) fail(std::string("expected '") + c + "'");
        ++at_;
    }

    void literal(std::string_view word) {
        if (static_cast<std::size_t>(end_ - at_) < word.size() ||
            std::string_view(at_, word.size()) != word) {
            fail("invalid literal");
        }
        at_ += word.size();
    }

    Json& member(Json& object) {
        skip_space();
        if (peek() != '"') fail("expected a key");
        std::string key = string();
        expect(':');
        return object.get_ref<Json::object_t&>()[std::move(key)];
    }

    Json& element(Json& container) {
        if (container.is_object()) return member(container);
        return container.get_ref<Json::array_t&>().emplace_back();
    }

    Json scalar();
    Json number();
    std::string string();
    void utf8_sequence(std::string& out);
    std::uint32_t escaped_code();
    double library_number(const char* begin) const;

    const char* begin_;
    const char* at_;
    const char* end_;
    Json root_;
    std::vector<Json*> open_;  // the containers being filled, outermost first
    Json* next_ = &root_;      // where the next value goes
};

bool JsonReading::Reader::read_until(const char* stop) {
    // The places of values stay put while the reader waits: a container's elements are added to
    // the innermost open one alone, whose own place is in a container that no longer grows.
    std::vector<Json*>& open = open_;
    Json*& next = next_;
    for (;;) {
        if (stop < end_ && at_ >= stop) return false;
        skip_space();
        const char opening = peek();
        if (opening == '{' || opening == '[') {
            ++at_;
            *next = opening == '{' ? Json::object() : Json::array();
            skip_space();
            if (peek() != (opening == '{' ? '}' : ']')) {
                open.push_back(next);
                next = &element(*next);
                continue;
            }
            ++at_;
        } else {
            *next = scalar();
        }

        // A value is complete: close what it completes, and find the place of the next one.
        for (;;) {
            skip_space();
            if (open.empty()) {
                // As for the library, a NUL byte ends the text.
                if (peek() != '\0') fail("expected the end of the text");
                return true;
            }
            Json& container = *open.back();
            if (peek() == ',') {
                ++at_;
                next = &element(container);
                break;
            }
            if (peek() != (container.is_object() ? '}' : ']'))
                fail("expected ',' or a closing bracket");
            ++at_;
            open.pop_back();
        }
    }
}

Json JsonReading::Reader::scalar() {
    switch (peek()) {
        case '"': return string();
        case 't': literal("true"); return true;
        case 'f': literal("false"); return false;
        case 'n': literal("null"); return nullptr;
        default:
            if (peek() == '-' || is_digit(peek())) return number();
            fail("expected a value");
    }
}

Json JsonReading::Reader::number() {
    const char* begin = at_;
    const bool negative = peek() == '-';
    if (negative) ++at_;

    std::uint64_t mantissa = 0;  // of the first `most_digits` significant digits
    int digits = 0;
    int exponent = 0;
    bool whole = true;  // the digits are all in the mantissa
    const auto take = [&](char digit, bool fraction) {
        if (digits == 0 && digit == '0') {
            exponent -= fraction;
            return;
        }
        if (digits == most_digits) {
            whole = false;
            return;
        }
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(digit - '0');
        ++digits;
        exponent -= fraction;
    };

    if (peek() == '0') {
        ++at_;
    } else if (is_digit(peek())) {
        while (is_digit(peek())) take(*at_++, false);
    } else {
        fail("expected a digit");
    }
    bool integer = true;
    if (peek() == '.') {
        ++at_;
        if (!is_digit(peek())) fail("expected a digit after the point");
        while (is_digit(peek())) take(*at_++, true);
        integer = false;
    }
    if (peek() == 'e' || peek() == 'E') {
        ++at_;
        const bool below = peek() == '-';
        if (peek() == '-' || peek() == '+') ++at_;
        if (!is_digit(peek())) fail("expected a digit in the exponent");
        int written = 0;
        while (is_digit(peek())) {
            if (written <= largest_exponent) written = written * 10 + (*at_ - '0');
            ++at_;
        }
        if (written > largest_exponent) whole = false;
        exponent += below ? -written : written;
        integer = false;
    }

    if (integer) {
        // Beyond 64 bits, an integer reads as a float, as the library reads it.
        if (const auto magnitude = integer_value(begin + negative, at_)) {
            if (!negative) return *magnitude;
            constexpr auto most_negative = std::uint64_t{1} << 63;
            if (*magnitude <= most_negative) return static_cast<std::int64_t>(0 - *magnitude);
        }
    }
    if (whole) {
        if (const auto value = exact_decimal(mantissa, exponent))
            return negative ? -*value : *value;
    }
    return library_number(begin);
}

/// What the C library makes of the number from `begin` to here, written with the point of the
/// current locale.
double JsonReading::Reader::library_number(const char* begin) const {
    std::string written(begin, at_);
    const char point = *std::localeconv()->decimal_point;
    for (char& c : written) {
        if (c == '.') c = point;
    }
    char* end = nullptr;
    const double value = std::strtod(written.c_str(), &end);
    if (end != written.c_str() + written.size()) fail("a number does not read as a number");
    if (!std::isfinite(value)) fail("a number is too large: " + std::string(begin, at_));
    return value;
}

std::string JsonReading::Reader::string() {
    ++at_;  // the opening quote
    std::string out;
    for (;;) {
        const char* plain = at_;
        while (at_ < end_ && *at_ != '"' && *at_ != '\\' &&
               static_cast<unsigned char>(*at_) >= 0x20 &&
               static_cast<unsigned char>(*at_) < 0x80) {
            ++at_;
        }
        out.append(plain, at_);
        if (at_ == end_) fail("a string is not closed");
        const auto c = static_cast<unsigned char>(*at_);
        if (c == '"') {
            ++at_;
            return out;
        }
        if (c < 0x20) fail("a control character in a string must be escaped");
        if (c >= 0x80) {
            utf8_sequence(out);
            continue;
        }
        ++at_;  // the backslash
        const char escape = peek();
        ++at_;
        switch (escape) {
            case '"':
            case '\\':
            case '/': out += escape; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': append_utf8(out, escaped_code()); break;
            default: --at_; fail("an invalid escape in a string");
        }
    }
}

/// The code point of a \u escape whose "\u" has been read, with the low half of a surrogate pair.
std::uint32_t JsonReading::Reader::escaped_code() {
    const auto four_hex = [this] {
        std::uint32_t code = 0;
        for (int i = 0; i < 4; ++i) {
            const int digit = hex_value(peek());
            if (digit < 0) fail("expected four hexadecimal digits");
            code = code * 16 + static_cast<std::uint32_t>(digit);
            ++at_;
        }
        return code;
    };
    const std::uint32_t code = four_hex();
    if (code >= 0xDC00 && code <= 0xDFFF) fail("a low surrogate stands alone");
    if (code < 0xD800 || code > 0xDBFF) return code;
    if (end_ - at_ < 2 || at_[0] != '\\' || at_[1] != 'u') fail("a high surrogate stands alone");
    at_ += 2;
    const std::uint32_t low = four_hex();
    if (low < 0xDC00 || low > 0xDFFF) fail("a high surrogate stands alone");
    return 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
}

/// Copies one well-formed UTF-8 sequence of two to four bytes: no overlong form, no surrogate,
/// nothing above U+10FFFF.
void JsonReading::Reader::utf8_sequence(std::string& out) {
    const auto lead = static_cast<unsigned char>(*at_);
    int more = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        fail("ill-formed UTF-8 in a string");
    }
    if (end_ - at_ <= more) fail("ill-formed UTF-8 in a string");
    for (int i = 1; i <= more; ++i) {
        const auto next = static_cast<unsigned char>(at_[i]);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) {
            fail("ill-formed UTF-8 in a string");
        }
    }
    out.append(at_, at_ + more + 1);
    at_ += more + 1;
}

JsonReading::JsonReading(std::string text)
    : text_(std::move(text)), reader_(std::make_unique<Reader>(text_)) {}

JsonReading::~JsonReading() = default;

bool JsonReading::advance(std::size_t bytes) {
    if (done_) return true;
    const char* place = reader_->place();
    const std::size_t left = static_cast<std::size_t>(text_.data() + text_.size() - place);
    done_ = reader_->read_until(place + std::min(bytes, left));
    return done_;
}

Json JsonReading::take() {
    return std::move(reader_->root());
}

Json read_json(std::string_view text) {
    JsonReading::Reader reader(text);
    reader.read_until(text.data() + text.size());
    return std::move(reader.root());
}

}  // namespace dovrana
