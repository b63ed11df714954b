#include "platform/sdl/speakers.hpp"

#include "platform/sdl/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

#include <chrono>
#include <optional>
#endif

namespace dovrana::sdl {
namespace {

constexpr int buffer_samples = 1024;  // 23 ms

/// Audio libraries complain on the error stream about every device that they try in vain.
class MutedErrorStream {
public:
    MutedErrorStream() {
        if (original_ < 0) return;
        if (const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC); nowhere >= 0) {
            dup2(nowhere, STDERR_FILENO);
            close(nowhere);
        }
    }
    ~MutedErrorStream() {
        if (original_ < 0) return;
        dup2(original_, STDERR_FILENO);
        close(original_);
    }
    MutedErrorStream(const MutedErrorStream&) = delete;
    MutedErrorStream& operator=(const MutedErrorStream&) = delete;

private:
    int original_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

bool open_device() {
    const bool is_taken = Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
    if (is_taken) return false;

    const MutedErrorStream muted;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    constexpr int mono = 1;
    if (Mix_OpenAudioDevice(mixing_rate, AUDIO_F32SYS, mono, buffer_samples, nullptr, 0) == 0) {
        return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

std::span<float> samples_of(Uint8* buffer, int bytes) {
    return {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)};
}

void close_device() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

#ifndef __EMSCRIPTEN__

/// Feeds the opened device as one stream: SDL_mixer's own channels need a clip decoded whole, and
/// change their volume in audible steps.
class DeviceSpeaker final : public Mixer {
public:
    DeviceSpeaker() { Mix_HookMusic(feed, this); }
    ~DeviceSpeaker() override { close_device(); }

private:
    static void feed(void* speaker, Uint8* buffer, int bytes) {
        static_cast<DeviceSpeaker*>(speaker)->render(samples_of(buffer, bytes));
    }
};

#else

/// The page's output, which the browser holds until the page is first touched (and may hold again),
/// and which asks for nothing meanwhile. The game counts a sound as over when its time has passed,
/// so while the output is held the channels move on with the clock as if heard: a sound that is
/// over by the first touch is never heard late, and one still under way, the music too, is heard
/// from where it has got to, once. Whether it is held is looked at while anything sounds, and not
/// at all while nothing does, as in a hidden page. Everything here runs on the page's one thread.
class DeviceSpeaker final : public Mixer {
public:
    DeviceSpeaker() {
        Mix_HookMusic(feed, this);
        watch();
    }
    ~DeviceSpeaker() override {
        if (interval_ != 0) emscripten_clear_interval(interval_);
        close_device();
    }

    // Stopping is playing nothing.
    void play(int channel, std::shared_ptr<Clip> clip, int loops) override {
        keep_up();
        Mixer::play(channel, std::move(clip), loops);
        watch();
    }
    void set_paused(int channel, bool paused) override {
        keep_up();
        Mixer::set_paused(channel, paused);
        watch();
    }
    void set_gain(int channel, float gain) override {
        keep_up();
        Mixer::set_gain(channel, gain);
        watch();
    }

private:
    using Clock = std::chrono::steady_clock;

    static bool output_runs() {
        return EM_ASM_INT({
                   const context = Module['SDL2'] && Module['SDL2'].audioContext;
                   return context && context.state == 'running' ? 1 : 0;
               }) != 0;
    }

    static void tick(void* speaker) {
        auto& self = *static_cast<DeviceSpeaker*>(speaker);
        self.keep_up();
        if (self.is_quiet()) {
            emscripten_clear_interval(self.interval_);
            self.interval_ = 0;
        }
    }

    void watch() {
        if (interval_ == 0) interval_ = emscripten_set_interval(tick, 50, this);
    }

    static void feed(void* speaker, Uint8* buffer, int bytes) {
        auto& self = *static_cast<DeviceSpeaker*>(speaker);
        self.catch_up();
        self.held_since_.reset();
        self.render(samples_of(buffer, bytes));
    }

    /// Brings the channels to now, before an order is given, while the output asks for nothing.
    void keep_up() {
        if (held_since_) {
            catch_up();
        } else if (!output_runs()) {
            held_since_ = Clock::now();
        }
    }

    void catch_up() {
        if (!held_since_) return;
        const std::chrono::duration<double> held = Clock::now() - *held_since_;
        const auto samples = static_cast<std::size_t>(held.count() * mixing_rate);
        pass(samples);
        // What is left of a sample counts with the next pass.
        *held_since_ += std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(static_cast<double>(samples) / mixing_rate));
    }

    long interval_ = 0;
    std::optional<Clock::time_point> held_since_ = Clock::now();  // until the output first asks
};

#endif

}  // namespace

std::shared_ptr<Clip> SilentSpeaker::load(std::string bytes) {
    return SoundFile::load(std::move(bytes));
}

std::unique_ptr<Speaker> open_speaker() {
    if (open_device()) return std::make_unique<DeviceSpeaker>();
    return std::make_unique<SilentSpeaker>();
}

}  // namespace dovrana::sdl
