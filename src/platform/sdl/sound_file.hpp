#pragma once

#include "platform/speaker.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dovrana::sdl {

inline constexpr int mixing_rate = 44100;

/// A clip kept as the bytes of its file, which are decoded only while it plays.
class SoundFile : public Clip {
public:
    /// Null for a broken file.
    static std::shared_ptr<SoundFile> load(std::string bytes);

    std::chrono::duration<double, std::milli> length() const override { return length_; }
    const std::string& bytes() const { return bytes_; }
    double rate() const { return rate_; }  // samples a second

private:
    std::string bytes_;
    std::chrono::duration<double> length_{};
    double rate_ = mixing_rate;
};

class SoundDecoder;

/// One playing of a file with its repeats, in mono at the mixing rate.
class SoundStream {
public:
    SoundStream(std::shared_ptr<const SoundFile> file, int loops);
    ~SoundStream();

    /// Nothing once it is over.
    std::optional<float> next();

private:
    std::optional<float> next_of_file();
    void refill();

    std::shared_ptr<const SoundFile> file_;
    std::unique_ptr<SoundDecoder> decoder_;  // opened where it is first heard
    int loops_;
    std::vector<float> decoded_;
    std::size_t used_ = 0;

    // The output lies `phase_` of the way from one of the file's samples to the next.
    std::optional<float> before_;
    std::optional<float> after_ = 0.0f;
    double phase_ = 2;  // the first two are yet to be read
    double step_;
};

}  // namespace dovrana::sdl
