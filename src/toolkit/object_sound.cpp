/*
 * Plays, fades and stops one sound on behalf of an owner, through a single playback handle. The
 * sound setting and the lookup by name decide first whether anything starts, and the other
 * operations do nothing without a live playback.
 */
#include "toolkit/object_sound.hpp"

#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

namespace dovrana {
namespace {

constexpr std::string_view tag = "OBJECT";

}  // namespace

int ObjectSound::play_sound(std::string_view name, Options options) {
    Sounds& sounds = context_.sounds;
    const Sound* sound = running() && context_.session.sound ? sounds.load_sound(name) : nullptr;
    if (!sound) return sound_channel();

    // The caller's volume wins, then the one in the sound's definition, then 1.
    const auto row = sounds.sounds_def.find(name);
    const float volume =
        options.volume.value_or(row == sounds.sounds_def.end() ? 1 : row->second.volume);
    // The channel is known only after `play` returns, but the completion callback is built before
    // that. Both share this string, which is filled in afterwards.
    const auto channel = std::make_shared<std::string>();
    // Holding on to this object keeps it there to stop the sound.
    const auto finished = [self = shared_from_this(), channel, callback = options.callback] {
        self->context_.debug_log(tag, "playback finished on channel " + *channel);
        if (callback) callback();
    };
    // A fade of the previous sound must not make the new one count as fading.
    fading_ = false;
    playback_ = context_.engine().audio.play(
        owner_, *sound, {.loops = options.loops, .volume = volume, .on_complete = finished});
    *channel = std::to_string(sound_channel());
    context_.debug_log(tag, (playback_ ? "play sound " : "COULDNT play sound ") +
                                std::string(name) + " on channel " + *channel + " at volume " +
                                format_number(volume));
    return sound_channel();
}

void ObjectSound::fade_sound(Duration time) {
    if (!playback_) return;
    context_.debug_log(tag, "fade sound on channel " + std::to_string(sound_channel()));
    context_.engine().audio.fade_out(sound_channel(), time);
    fading_ = true;
}

void ObjectSound::cancel_sound() {
    if (!playback_) return;
    context_.debug_log(tag, "stop sound on channel " + std::to_string(sound_channel()));
    playback_.stop();
}

// Shared ownership is required, since `play_sound` calls `shared_from_this`, which throws for an
// object that no shared pointer owns.
std::shared_ptr<ObjectSound> add_sound_functions(Context& context, Owner& owner) {
    auto sound = std::make_shared<ObjectSound>(context, owner);
    owner.adopt(sound);
    return sound;
}

}  // namespace dovrana
