#pragma once

#include <cstdint>
#include <iterator>

namespace dovrana {

/// The game's one source of chance. Our own, so that a seed gives the same game on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high) {
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
        return high <= low ? low : static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// The same, for use as a length.
    float whole(int low, int high) { return static_cast<float>(between(low, high)); }

    /// Anywhere between `from` and `to`.
    float real(float from = 0, float to = 1) {
        return from + (to - from) * static_cast<float>(next() >> 40) * 0x1p-24f;
    }

    bool coin() { return between(0, 1) == 0; }

    /// One element of a list that is not empty.
    template <class List>
    const auto& pick(const List& list) {
        return *std::next(std::begin(list), between(0, static_cast<int>(std::size(list)) - 1));
    }

private:
    // SplitMix64.
    std::uint64_t next() {
        std::uint64_t z = state_ += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

}  // namespace dovrana
