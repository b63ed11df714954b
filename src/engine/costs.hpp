#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <utility>

namespace dovrana {

/// The kinds of work that a frame may spend long on.
/// `leaving` is a scene's hiding and its last look; `freeing`, what the dead nodes held.
enum class Cost { building, pictures, skeletons, sounds, text, leaving, freeing, count };

inline constexpr std::array<const char*, static_cast<std::size_t>(Cost::count)> cost_names = {
    "building", "pictures", "skeletons", "sounds", "text", "leaving", "freeing"};

/// Where the real time of the frames goes, by kind of work, for benchmarks: it changes nothing.
/// Kinds may lie within each other, as pictures within building.
class Costs {
public:
    using Milliseconds = std::array<double, static_cast<std::size_t>(Cost::count)>;

    /// Adds the time until it goes to its kind.
    class Span {
    public:
        Span(Costs* costs, Cost kind) : costs_(costs), kind_(kind) {}
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;
        ~Span() {
            if (!costs_) return;
            const std::chrono::duration<double, std::milli> spent = Clock::now() - start_;
            costs_->spent_[static_cast<std::size_t>(kind_)] += spent.count();
        }

    private:
        using Clock = std::chrono::steady_clock;
        Costs* costs_;
        Cost kind_;
        Clock::time_point start_ = Clock::now();
    };

    /// Since the last call.
    Milliseconds take() { return std::exchange(spent_, {}); }

private:
    Milliseconds spent_{};
};

}  // namespace dovrana
