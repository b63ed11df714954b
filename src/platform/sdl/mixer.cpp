/*
 * Mixes the channels' sounds into one run of samples. `play`, `stop`, `set_paused` and `set_gain`
 * only write orders under a mutex, and `render` and `pass` move them into the voices before
 * mixing, so the ordering side never touches a voice. A replaced voice fades out in `leaving_`
 * while its successor plays. The sum is limited last, then faded in if `pass` came before.
 */
#include "platform/sdl/mixer.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dovrana::sdl {
namespace {

// The step that covers a range of 1 in the given time: at 48000 samples a second, 5 ms are 240
// samples and the step is 1/240.
constexpr float per_sample(float milliseconds) {
    return 1000 / (milliseconds * mixing_rate);
}

// Taken as a share of the remaining gap, so after 8 ms about 37 % of it is left rather than none.
constexpr float gain_glide = per_sample(8);
constexpr float inaudible_gain = 1e-4f;
constexpr float cut_step = per_sample(5);

constexpr float ceiling = 0.98f;
constexpr float limiter_attack = per_sample(3);
constexpr float limiter_release = per_sample(400);

}  // namespace

template <typename Change>
void Mixer::amend(int channel, Change change) {
    if (channel < 1 || channel > channel_count) return;
    const std::scoped_lock lock(orders_mutex_);
    change(orders_[channel - 1]);
}

std::shared_ptr<Clip> Mixer::load(std::string bytes) {
    return SoundFile::load(std::move(bytes));
}

void Mixer::play(int channel, std::shared_ptr<Clip> clip, int loops) {
    std::unique_ptr<SoundStream> stream;
    // Null, as from `stop`, or a clip of another kind leaves the stream null, and the order then
    // silences the channel.
    if (auto file = std::dynamic_pointer_cast<const SoundFile>(clip)) {
        stream = std::make_unique<SoundStream>(std::move(file), loops);
    }
    amend(channel, [&stream](Order& order) {
        order.is_replaced = true;
        // An earlier stream that was never taken up ends in `stream` and is destroyed after the
        // lock is released.
        order.replacement.swap(stream);
        order.is_paused = false;
    });
}

void Mixer::stop(int channel) {
    play(channel, nullptr, 0);
}

void Mixer::set_paused(int channel, bool paused) {
    amend(channel, [paused](Order& order) { order.is_paused = paused; });
}

void Mixer::set_gain(int channel, float gain) {
    amend(channel, [gain](Order& order) { order.gain = gain > 0 ? std::min(gain, 1.0f) : 0; });
}

void Mixer::render(std::span<float> samples) {
    take_orders();
    std::fill(samples.begin(), samples.end(), 0.0f);
    for (Voice& voice : voices_) voice.add_to(samples);
    for (Voice& voice : leaving_) voice.add_to(samples);
    std::erase_if(leaving_, [](const Voice& gone) { return !gone.stream || gone.presence == 0; });
    limit(samples);
    for (float& sample : samples) {
        if (level_ == 1) break;
        level_ = std::min(level_ + cut_step, 1.0f);
        sample *= level_;
    }
}

// The same mixing as heard, so that a channel ends, repeats and glides exactly as it would.
void Mixer::pass(std::size_t count) {
    if (count == 0) return;
    if (is_quiet()) {
        // Silence all along: the limiter comes back up, and nothing else changes.
        limiter_gain_ = std::min(1.0f, limiter_gain_ + limiter_release * static_cast<float>(count));
        level_ = 0;
        return;
    }
    constexpr std::size_t at_once = 4096;
    unheard_.resize(std::min(count, at_once));
    for (std::size_t left = count; left > 0;) {
        const std::size_t some = std::min(left, at_once);
        render({unheard_.data(), some});
        left -= some;
    }
    level_ = 0;
}

bool Mixer::is_quiet() {
    take_orders();
    const auto is_silent = [](const Voice& voice) {
        return !voice.stream || (voice.is_held && voice.presence == 0);
    };
    return leaving_.empty() && std::all_of(voices_.begin(), voices_.end(), is_silent);
}

void Mixer::take_orders() {
    const std::scoped_lock lock(orders_mutex_);
    for (std::size_t i = 0; i < orders_.size(); ++i) {
        Order& order = orders_[i];
        Voice& voice = voices_[i];
        if (std::exchange(order.is_replaced, false)) {
            voice.is_held = true;
            leaving_.push_back(std::move(voice));
            // The new sound starts at full presence, which keeps its attack sharp; if paused, it
            // starts from silence.
            voice = {.stream = std::move(order.replacement),
                     .gain = order.gain,
                     .presence = order.is_paused ? 0.0f : 1.0f};
        }
        voice.is_held = order.is_paused;
        voice.wanted_gain = order.gain;
    }
}

void Mixer::Voice::add_to(std::span<float> samples) {
    if (!stream) return;
    // While nothing is heard, a jump in gain cannot click.
    if (presence == 0) gain = wanted_gain;
    for (float& sum : samples) {
        presence = std::clamp(presence + (is_held ? -cut_step : cut_step), 0.0f, 1.0f);
        // Returns before the stream is read, so a held sound resumes where it fell silent.
        if (presence == 0) return;

        const std::optional<float> sample = stream->next();
        if (!sample) return stream.reset();

        const float gap = wanted_gain - gain;
        gain = std::abs(gap) < inaudible_gain ? wanted_gain : gain + gap * gain_glide;
        sum += *sample * gain * presence;
    }
}

// Turns the whole mix down just ahead of a peak and slowly up again, so that the wave keeps its
// shape. A mix that stays under the ceiling is not touched.
void Mixer::limit(std::span<float> samples) {
    headroom_.resize(samples.size());
    float ahead = 1;
    for (std::size_t i = samples.size(); i-- > 0;) {
        // Going backwards lets the gain fall ahead of a peak: one at 1.96 needs 0.98 / 1.96 = 0.5,
        // and each sample before it may be at most one attack step higher than the next.
        ahead = std::min(ahead + limiter_attack, ceiling / std::max(std::abs(samples[i]), ceiling));
        headroom_[i] = ahead;
    }
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Carried over from block to block, the gain climbs by at most one release step a sample
        // but drops to the headroom at once.
        limiter_gain_ = std::min(limiter_gain_ + limiter_release, headroom_[i]);
        samples[i] *= limiter_gain_;
    }
}

}  // namespace dovrana::sdl
