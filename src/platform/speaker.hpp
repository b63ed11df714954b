#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace dovrana {

/// A sound ready to be played.
class Clip {
public:
    virtual ~Clip() = default;
    virtual std::chrono::duration<double, std::milli> length() const = 0;
};

/// Mixes clips on numbered channels. It only obeys: which channel is free, fades and completions
/// are the engine's business, so the game behaves the same with no audio device at all.
class Speaker {
public:
    static constexpr int channel_count = 32;  // numbered from 1

    virtual ~Speaker() = default;

    /// Null for a broken file. Quick whatever the clip's length.
    virtual std::shared_ptr<Clip> load(std::string bytes) = 0;

    /// Replaces what the channel plays. `loops` counts the repeats; -1 is for ever.
    virtual void play(int channel, std::shared_ptr<Clip> clip, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void set_paused(int channel, bool paused) = 0;

    /// From 0 to 1. It stays with the channel from one clip to the next.
    virtual void set_gain(int channel, float gain) = 0;
};

}  // namespace dovrana
