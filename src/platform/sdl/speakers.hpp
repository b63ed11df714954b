#pragma once

#include "platform/speaker.hpp"

#include <memory>

namespace dovrana::sdl {

/// Plays nothing, but its clips have their real lengths.
class SilentSpeaker : public Speaker {
public:
    std::shared_ptr<Clip> load(std::string bytes) override;
    void play(int, std::shared_ptr<Clip>, int) override {}
    void stop(int) override {}
    void set_paused(int, bool) override {}
    void set_gain(int, float) override {}
};

/// The machine's speaker, or a silent one when there is none or another holds it.
std::unique_ptr<Speaker> open_speaker();

}  // namespace dovrana::sdl
