#include "platform/sdl/speakers.hpp"

#include "platform/sdl/mixer.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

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

/// Feeds the opened device as one stream: SDL_mixer's own channels need a clip decoded whole, and
/// change their volume in audible steps.
class DeviceSpeaker final : public Mixer {
public:
    DeviceSpeaker() { Mix_HookMusic(feed, this); }
    ~DeviceSpeaker() override {
        Mix_HookMusic(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    static void feed(void* speaker, Uint8* buffer, int bytes) {
        static_cast<DeviceSpeaker*>(speaker)->render(
            {reinterpret_cast<float*>(buffer), static_cast<std::size_t>(bytes) / sizeof(float)});
    }
};

}  // namespace

std::shared_ptr<Clip> SilentSpeaker::load(std::string bytes) {
    return SoundFile::load(std::move(bytes));
}

std::unique_ptr<Speaker> open_speaker() {
    if (open_device()) return std::make_unique<DeviceSpeaker>();
    return std::make_unique<SilentSpeaker>();
}

}  // namespace dovrana::sdl
