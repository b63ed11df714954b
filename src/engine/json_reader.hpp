#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace dovrana {

/// Reads JSON text to exactly the values that `nlohmann::json::parse` gives, integers as integers
/// and floats as the same doubles, and refuses what it refuses, with an error that says where.
/// It is faster at numbers: one with at most 19 significant digits whose double is an exact
/// product or quotient of two exact doubles is worked out at once, and only the rest go to the C
/// library, whose conversion is slow where long doubles are emulated.
nlohmann::json read_json(std::string_view text);

/// Reads a JSON text as `read_json` does, a part at a time, so that a long text can be read over
/// several frames.
class JsonReading {
public:
    explicit JsonReading(std::string text);
    JsonReading(const JsonReading&) = delete;
    JsonReading& operator=(const JsonReading&) = delete;
    ~JsonReading();

    /// Reads on, about `bytes` of the text or to the end of the value it is in: true once the
    /// whole text is read. Throws what `read_json` throws.
    bool advance(std::size_t bytes);

    bool is_done() const { return done_; }

    /// What the text holds, once it is read.
    nlohmann::json take();

private:
    class Reader;
    friend nlohmann::json read_json(std::string_view text);

    std::string text_;
    std::unique_ptr<Reader> reader_;  // reads `text_`
    bool done_ = false;
};

}  // namespace dovrana
