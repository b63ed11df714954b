/*
 * Hushes the engine's audio at once when an iOS ad asks for a pause, and restores it one second
 * after the request to resume.
 */
#include "lib_ads/ad_audio.hpp"

#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr float hushed_volume = 0.0001f;
constexpr Duration resume_delay = 1000ms;

}  // namespace

AdAudio::AdAudio(Context& context) : Actor(context.engine()), context_(context) {}

void AdAudio::on_ios_ads_event(Request request) {
    if (context_.tovaro_settings.targetPlatform != Target::itunes) return;
    if (request == Request::pause) return pause();
    after(resume_delay, [this] { resume(); });
}

void AdAudio::pause() {
    engine().audio.set_all_paused(true);
    engine().audio.set_master_volume(hushed_volume);
}

void AdAudio::resume() {
    Audio& audio = engine().audio;
    audio.set_all_paused(false);
    // The line above has also woken the music, so it is paused again if the session has music off,
    // before the volume returns.
    if (!context_.session.music) audio.set_paused(context_.sounds.channels.bgMusic.channel(), true);
    audio.set_master_volume(1);
}

}  // namespace dovrana
