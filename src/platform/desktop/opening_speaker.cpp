/*
 * Opens a speaker on an SDL thread and passes orders on to it. `begin` starts `run`, which hands
 * over the device or its exception through a promise; `ready` looks for it without waiting,
 * `opened` waits, and both give it to `take`. The thread touches only `open_` and `opened_`, so
 * the other members need no lock as long as the orders come from one thread.
 */
#include "platform/desktop/opening_speaker.hpp"

#include "platform/sdl/sound_file.hpp"

#include <SDL.h>

#include <chrono>
#include <exception>
#include <utility>

namespace dovrana::desktop {

OpeningSpeaker::OpeningSpeaker(Opener open) : open_(std::move(open)) {}

OpeningSpeaker::~OpeningSpeaker() {
    // The thread uses members of this object, so it must end before they are destroyed.
    if (thread_) SDL_WaitThread(thread_, nullptr);
}

// On a thread of SDL's own, which lets go of what SDL keeps for it when it ends.
void OpeningSpeaker::begin() {
    if (thread_ || speaker_) return;
    opening_ = opened_.get_future();
    thread_ = SDL_CreateThread(&OpeningSpeaker::run, "opening speaker", this);
    if (!thread_) {
        // Nothing will fulfil the promise now, so `ready` must not find a valid future to ask.
        opening_ = {};
        take(open_());  // with no thread to be had, here and now
    }
}

int OpeningSpeaker::run(void* self) {
    auto& speaker = *static_cast<OpeningSpeaker*>(self);
    try {
        speaker.opened_.set_value(speaker.open_());
    } catch (...) {
        // An exception must not leave the thread's function; `get` throws it again where the
        // device is taken over.
        speaker.opened_.set_exception(std::current_exception());
    }
    return 0;
}

std::shared_ptr<Clip> OpeningSpeaker::load(std::string bytes) {
    return sdl::SoundFile::load(std::move(bytes));
}

void OpeningSpeaker::play(int channel, std::shared_ptr<Clip> clip, int loops) {
    opened().play(channel, std::move(clip), loops);
}

void OpeningSpeaker::stop(int channel) {
    opened().stop(channel);
}

void OpeningSpeaker::set_paused(int channel, bool paused) {
    if (Speaker* speaker = ready()) return speaker->set_paused(channel, paused);
    if (channel >= 1 && channel <= channel_count) standing_[channel - 1].paused = paused;
}

void OpeningSpeaker::set_gain(int channel, float gain) {
    if (Speaker* speaker = ready()) return speaker->set_gain(channel, gain);
    if (channel >= 1 && channel <= channel_count) standing_[channel - 1].gain = gain;
}

Speaker* OpeningSpeaker::ready() {
    if (!speaker_ && opening_.valid() &&
        opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        take(opening_.get());
    }
    return speaker_.get();
}

Speaker& OpeningSpeaker::opened() {
    begin();
    if (!speaker_) take(opening_.get());
    return *speaker_;
}

void OpeningSpeaker::take(std::unique_ptr<Speaker> speaker) {
    speaker_ = std::move(speaker);
    for (int channel = 1; channel <= channel_count; ++channel) {
        // Only what was set is handed on, so an untouched channel keeps the device's own state.
        // Channels count from 1: channel 1 is `standing_[0]`.
        const Standing& standing = std::exchange(standing_[channel - 1], {});
        if (standing.gain) speaker_->set_gain(channel, *standing.gain);
        if (standing.paused) speaker_->set_paused(channel, *standing.paused);
    }
}

}  // namespace dovrana::desktop
