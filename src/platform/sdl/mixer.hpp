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
    float limiter_gain_ = 1;
};

}  // namespace dovrana::sdl
