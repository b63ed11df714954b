/*
 * Plays sounds on numbered channels and works out fades, lengths and completions from the engine's
 * clock rather than from the device. play() fills a voice and gives its owner a tie. When a voice
 * ends, release() frees the channel and queues the tie; update() later ends the tie and runs its
 * completion, so that no callback runs inside play() or stop(). Later changes of gain and pause
 * reach the device through tell_speaker().
 */
#include "engine/audio.hpp"

#include "platform/files.hpp"
#include "platform/system.hpp"

#include <utility>

namespace dovrana {

/// What binds a play to its owner.
struct Audio::Tie : Task {
    Playback repeating;  // empty for a sound that may ring out
    Callback on_complete;

    // After a natural end this does nothing: the channel is free or bears a newer number, so the
    // playback is empty by then.
    void on_end() override { repeating.stop(); }
};

int Playback::channel() const {
    const auto* voice = audio_ ? audio_->find(channel_) : nullptr;
    // If play 5 held channel 3 and play 6 has taken it over, the handle of play 5 answers 0 and
    // cannot stop its successor.
    return voice && voice->number == number_ ? channel_ : 0;
}

void Playback::stop() const {
    if (*this) audio_->stop(channel_);
}

Audio::Audio(const Platform& platform, const Clock& clock, Supervisor& supervisor, Costs* costs)
    : platform_(platform), clock_(clock), supervisor_(supervisor), costs_(costs) {}

Audio::~Audio() {
    for (int channel = 1; channel <= channel_count; ++channel) stop(channel);
}

std::optional<Sound> Audio::load(const std::string& path) const {
    const Costs::Span span(costs_, Cost::sounds);
    auto bytes = platform_.files.read(Directory::resources, path);
    if (auto clip = bytes ? platform_.speaker.load(std::move(*bytes)) : nullptr) {
        return Sound{path, std::move(clip)};
    }
    platform_.system.print_error("cannot load the sound " + path);
    return std::nullopt;
}

Playback Audio::play(Owner& owner, const Sound& sound, PlayOptions options) {
    const int channel = options.channel != 0 ? options.channel : free_channel();
    // free_channel() answers 0 when it finds none, which is refused here. A refused play makes no
    // tie, so its on_complete never runs.
    if (!sound.clip || channel < 1 || channel > channel_count) return {};
    stop(channel);

    Voice& voice = voices_[channel - 1].emplace(Voice{});
    voice.number = ++plays_;
    voice.path = sound.path;
    voice.volume = options.volume;
    // A clip of 1.5 s with 2 loops lasts 4.5 s. Negative loops leave this empty, and the voice
    // never runs out.
    if (options.loops >= 0) voice.remaining = sound.clip->length() * (options.loops + 1.0);
    if (options.fade_in > 0ms) {
        voice.fade = 0;
        voice.fade_per_ms = 1 / options.fade_in.count();
    }

    const Playback playback(*this, channel, voice.number);
    const auto tie = voice.tie = std::make_shared<Tie>();
    tie->on_complete = std::move(options.on_complete);
    if (options.loops != 0) tie->repeating = playback;

    // The gain goes first, or a sound that fades in could start at the channel's former loudness.
    platform_.speaker.set_gain(channel, gain(channel));
    platform_.speaker.play(channel, sound.clip, options.loops);
    tell_speaker(channel);
    owner.adopt(tie);
    return playback;
}

void Audio::stop(int channel) {
    if (!is_active(channel)) return;
    platform_.speaker.stop(channel);
    release(channel);
}

void Audio::fade_out(int channel, Duration time) {
    Voice* voice = find(channel);
    if (!voice) return;
    // From a fade of 0 the slope below would be 0 as well, and the voice would not end by fading.
    if (time <= 0ms || voice->fade <= 0) return stop(channel);
    voice->fade_per_ms = -voice->fade / time.count();
}

void Audio::set_paused(int channel, bool paused) {
    if (Voice* voice = find(channel)) voice->paused = paused;
    tell_speaker(channel);
}

void Audio::set_all_paused(bool paused) {
    for (int channel = 1; channel <= channel_count; ++channel) set_paused(channel, paused);
}

void Audio::set_volume(int channel, float volume) {
    if (Voice* voice = find(channel)) voice->volume = volume;
    tell_speaker(channel);
}

void Audio::set_master_volume(float volume) {
    master_volume_ = volume;
    for (int channel = 1; channel <= channel_count; ++channel) tell_speaker(channel);
}

float Audio::gain(int channel) const {
    const Voice* voice = find(channel);
    if (!voice) return 0;
    const float level = voice->volume * static_cast<float>(voice->fade) * master_volume_;
    return level > 0 ? std::min(level, 1.0f) : 0;  // silent, too, if it is no number
}

std::vector<std::string> Audio::playing() const {
    std::vector<std::string> paths;
    for (const auto& voice : voices_) {
        if (voice && !voice->paused && !suspended_) paths.push_back(voice->path);
    }
    return paths;
}

void Audio::set_suspended(bool suspended) {
    // Each voice keeps its own paused flag, so a sound that the game had paused stays paused on
    // resuming.
    suspended_ = suspended;
    for (int channel = 1; channel <= channel_count; ++channel) tell_speaker(channel);
}

void Audio::update() {
    for (int channel = 1; channel <= channel_count; ++channel) {
        if (!is_playing(channel)) continue;
        Voice& voice = *find(channel);
        if (voice.fade_per_ms != 0) {
            voice.fade = std::min(1.0, voice.fade + voice.fade_per_ms * clock_.step().count());
            if (voice.fade == 1 && voice.fade_per_ms > 0) voice.fade_per_ms = 0;
            tell_speaker(channel);
        }
        if (voice.remaining) *voice.remaining -= clock_.step();

        constexpr double inaudible = 1e-6;
        // A sum of rounded steps may stop just short of 0, hence the small bound. The slope is
        // tested too, because a sound that fades in also begins at 0.
        if (voice.fade_per_ms < 0 && voice.fade < inaudible) {
            stop(channel);
        } else if (voice.remaining && *voice.remaining <= Clock::tolerance) {
            release(channel);  // the device, a little behind, is left to finish
        }
    }

    // Completions may start or stop sounds, which queues more ties; the exchange leaves those for
    // the next update.
    for (const auto& tie : std::exchange(completed_, {})) {
        if (!tie->running()) continue;
        tie->end();
        if (tie->on_complete) supervisor_.guard("a sound's completion", tie->on_complete);
    }
}

const Audio::Voice* Audio::find(int channel) const {
    const bool exists = channel >= 1 && channel <= channel_count && voices_[channel - 1];
    return exists ? &*voices_[channel - 1] : nullptr;
}

Audio::Voice* Audio::find(int channel) {
    return std::as_const(*this).find(channel) ? &*voices_[channel - 1] : nullptr;
}

int Audio::free_channel() const {
    for (int channel = reserved_ + 1; channel <= channel_count; ++channel) {
        if (!is_active(channel)) return channel;
    }
    return 0;
}

void Audio::release(int channel) {
    // The channel must be active. The tie is moved out before the voice that holds it is cleared.
    completed_.push_back(std::move(find(channel)->tie));
    voices_[channel - 1].reset();
}

void Audio::tell_speaker(int channel) {
    if (!is_active(channel)) return;
    platform_.speaker.set_gain(channel, gain(channel));
    platform_.speaker.set_paused(channel, suspended_ || !is_playing(channel));
}

}  // namespace dovrana
