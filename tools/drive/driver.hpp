#pragma once

#include "harness/harness.hpp"

#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace dovrana {

/// Plays a game by lines of text, and answers each with a line of JSON.
class Driver {
public:
    explicit Driver(Harness& game);
    ~Driver();

    std::string answer(const std::string& line);

private:
    using Json = nlohmann::ordered_json;
    using RealClock = std::chrono::steady_clock;

    /// Throws `std::runtime_error` for a command that cannot be read or carried out.
    Json run(const std::string& line);
    Json look() const;
    void draw_frame();

    Harness& game_;
    bool drawing_ = false;
    RealClock::time_point update_start_;
    Json frames_;
};

}  // namespace dovrana
