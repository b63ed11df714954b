#pragma once

#include "engine/clock.hpp"
#include "engine/costs.hpp"
#include "engine/owner.hpp"
#include "engine/supervisor.hpp"
#include "platform/platform.hpp"
#include "platform/speaker.hpp"

#include <array>
#include <optional>
#include <string>

namespace dovrana {

class Audio;

struct Sound {
    std::string path;
    std::shared_ptr<Clip> clip;
};

struct PlayOptions {
    int channel = 0;  // 0: a free one
    int loops = 0;    // repeats after the first play, or `forever`
    float volume = 1;
    Duration fade_in{};
    Callback on_complete;  // on a later frame, also when it was stopped or faded out
};

/// One play of a sound. Unlike its channel's number, it never comes to mean another sound.
class Playback {
public:
    Playback() = default;

    /// 0 when it has ended or never began.
    int channel() const;
    explicit operator bool() const { return channel() != 0; }
    void stop() const;

private:
    friend class Audio;
    Playback(Audio& audio, int channel, std::uint64_t number)
        : audio_(&audio), channel_(channel), number_(number) {}

    Audio* audio_ = nullptr;
    int channel_ = 0;
    std::uint64_t number_ = 0;
};

/// Channels 1 to 32. They run on the engine's clock, so a game plays out the same with or without
/// a device. Operations on any other number do nothing.
class Audio {
public:
    static constexpr int channel_count = Speaker::channel_count;

    Audio(const Platform& platform, const Clock& clock, Supervisor& supervisor,
          Costs* costs = nullptr);
    ~Audio();

    /// A bundled file; an error line and nothing when it does not load.
    std::optional<Sound> load(const std::string& path) const;

    /// Keeps the first channels from being picked as free ones.
    void reserve_channels(int count) { reserved_ = count; }

    /// When its owner goes, a sound that repeats stops, a single one rings out, and neither
    /// completes. A sound on the chosen channel is replaced; with no channel free, nothing plays.
    Playback play(Owner& owner, const Sound& sound, PlayOptions options = {});

    void stop(int channel);
    void fade_out(int channel, Duration time);
    void set_paused(int channel, bool paused);
    void set_all_paused(bool paused);
    void set_volume(int channel, float volume);
    void set_master_volume(float volume);

    bool is_active(int channel) const { return find(channel) != nullptr; }
    bool is_playing(int channel) const { return is_active(channel) && !find(channel)->paused; }
    float master_volume() const { return master_volume_; }

    /// What reaches the speaker: the channel's volume with its fade and the master volume.
    float gain(int channel) const;

    /// The files on busy channels that are not paused.
    std::vector<std::string> playing() const;

    /// Silences everything for as long as the application is suspended.
    void set_suspended(bool suspended);
    void update();

private:
    friend class Playback;
    struct Tie;

    struct Voice {
        std::uint64_t number = 0;
        std::string path;
        std::optional<Duration> remaining;  // none: it repeats for ever
        float volume = 1;
        double fade = 1;
        double fade_per_ms = 0;
        bool paused = false;
        std::shared_ptr<Tie> tie;
    };

    const Voice* find(int channel) const;
    Voice* find(int channel);
    int free_channel() const;
    void release(int channel);
    void tell_speaker(int channel);

    const Platform& platform_;
    const Clock& clock_;
    Supervisor& supervisor_;
    Costs* costs_;
    std::array<std::optional<Voice>, channel_count> voices_;
    std::vector<std::shared_ptr<Tie>> completed_;
    std::uint64_t plays_ = 0;
    int reserved_ = 0;
    float master_volume_ = 1;
    bool suspended_ = false;
};

}  // namespace dovrana
