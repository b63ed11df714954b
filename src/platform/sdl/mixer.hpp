#pragma once

#include "platform/sdl/sound_file.hpp"
#include "platform/speaker.hpp"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace dovrana::sdl {

/// A speaker that a device draws its samples from. The game only leaves orders, which the device's
/// thread picks up, so no frame waits for decoding.
class Mixer : public Speaker {
public:
    std::shared_ptr<Clip> load(std::string bytes) override;

    /// The channel is no longer paused afterwards.
    void play(int channel, std::shared_ptr<Clip> clip, int loops) override;
    void stop(int channel) override;
    void set_paused(int channel, bool paused) override;
    void set_gain(int channel, float gain) override;

    /// The next samples, in mono at the mixing rate. For the device's thread.
    void render(std::span<float> samples);

    /// Moves every channel on by `count` samples as if they were heard, for a device that asks for
    /// nothing for a while: what ends meanwhile is never heard late, and what goes on is heard from
    /// where it has got to, brought in without a click.
    void pass(std::size_t count);

    /// Nothing sounds or fades out, once the orders given are taken: time moves nothing on, however
    /// long it passes. For the device's thread.
    bool is_quiet();

private:
    struct Order {
        bool is_replaced = false;
        std::unique_ptr<SoundStream> replacement;
        bool is_paused = false;
        float gain = 1;
    };

    struct Voice {
        std::unique_ptr<SoundStream> stream;
        bool is_held = false;
        float wanted_gain = 1;
        float gain = 1;
        float presence = 1;  // falls to 0 while held: a sudden cut would click

        void add_to(std::span<float> samples);
    };

    template <typename Change>
    void amend(int channel, Change change);
    void take_orders();
    void limit(std::span<float> samples);

    std::mutex orders_mutex_;
    std::array<Order, channel_count> orders_;

    std::array<Voice, channel_count> voices_;
    std::vector<Voice> leaving_;
    std::vector<float> headroom_;
    std::vector<float> unheard_;
    float limiter_gain_ = 1;
    float level_ = 1;  // rises from 0 after a pass
};

}  // namespace dovrana::sdl
