#pragma once

#include "platform/speaker.hpp"

#include <array>
#include <functional>
#include <future>
#include <memory>
#include <optional>

struct SDL_Thread;

namespace dovrana::desktop {

/// A speaker whose device opens on a thread of its own, since the machine's audio can take as long
/// to start as the window. Loading a clip waits for nothing, and neither do gains and pauses, which
/// are handed on as they last stood once the device is open. Playing and stopping wait for it, so
/// that every sound is heard when it is ordered, as if the speaker had been open all along.
class OpeningSpeaker final : public Speaker {
public:
    using Opener = std::function<std::unique_ptr<Speaker>()>;

    /// Opens nothing yet. The clips that `open` makes must be sound files, as the machine's are.
    explicit OpeningSpeaker(Opener open);
    OpeningSpeaker(const OpeningSpeaker&) = delete;
    OpeningSpeaker& operator=(const OpeningSpeaker&) = delete;
    /// Waits for the opening.
    ~OpeningSpeaker() override;

    /// Starts opening the device on another thread, once what it must not race with has run; or,
    /// without a thread to be had, opens it here. An order that has to wait for a device not begun
    /// begins it.
    void begin();

    std::shared_ptr<Clip> load(std::string bytes) override;
    void play(int channel, std::shared_ptr<Clip> clip, int loops) override;
    void stop(int channel) override;
    void set_paused(int channel, bool paused) override;
    void set_gain(int channel, float gain) override;

private:
    struct Standing {
        std::optional<float> gain;
        std::optional<bool> paused;
    };

    /// The device, once it is open; null before, waiting for nothing.
    Speaker* ready();
    Speaker& opened();
    void take(std::unique_ptr<Speaker> speaker);

    static int run(void* self);

    Opener open_;
    std::promise<std::unique_ptr<Speaker>> opened_;
    std::future<std::unique_ptr<Speaker>> opening_;
    SDL_Thread* thread_ = nullptr;
    std::unique_ptr<Speaker> speaker_;
    std::array<Standing, channel_count> standing_{};
};

}  // namespace dovrana::desktop
