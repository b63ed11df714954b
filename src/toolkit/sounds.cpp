/*
 * Loads sounds by name, plays them through the engine's audio and keeps the sound and music
 * switches in step with the session record. The play methods for effects and voice end in
 * `play_sound`, which asks `load_sound` for the sample; music goes through `bgMusic`, which has
 * its own channel handle, switch and volume. Samples stay in `sounds_` from first use until
 * `destroy`. Call `start` first, since it takes the switches from the session and loads two
 * samples outside the table lookup.
 */
#include "toolkit/sounds.hpp"

#include "toolkit/context.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr std::string_view tag = "SOUNDS:";

}  // namespace

Sounds::Sounds(Context& context)
    : sounds_def(make_sound_table(context.utils.get_sfx_suffix())),
      context_(context),
      audio_(context.engine().audio) {}

void Sounds::start() {
    sound_on_ = context_.session.sound;
    music_on_ = context_.session.music;
    audio_.reserve_channels(2);
    audio_.set_master_volume(1);
    // These two go straight into the cache, so `load_sound` finds them without a row in
    // `sounds_def`. Without a row, `play_sound` uses volume 1.
    sounds_["button_sound"] = audio_.load("sfx/snd_generic" + context_.utils.get_sfx_suffix());
    sounds_["bg_music"] = audio_.load("sfx/bg_music" + context_.utils.get_sfx_suffix());
}

// The pointer leads into a map node, so later loads do not move it; it holds until `destroy`
// clears the map.
const Sound* Sounds::load_sound(std::string_view name) {
    auto known = sounds_.find(name);
    if (known == sounds_.end()) {
        const auto row = sounds_def.find(name);
        if (row == sounds_def.end() || !alive()) return nullptr;
        const auto& [key, def] = *row;
        // The result is stored before it is tested. A file that fails leaves an empty entry, and
        // later calls return null from it without trying the disk again.
        known = sounds_.emplace(key, audio_.load(def.filename)).first;
        if (!known->second) return nullptr;
        context_.debug_log(tag, "loaded sound: " + key);
        context_.utils.print_r({{"filename", def.filename}, {"volume", def.volume}}, key);
    }
    return known->second ? &*known->second : nullptr;
}

Playback Sounds::play_sound(Owner& owner, std::string_view name, SoundOptions options) {
    // When nothing plays, here or for a missing sound, `options.onComplete` is dropped without
    // being called, so no caller may wait for it.
    if (!sound_on_) return {};
    const std::string label(name);
    const Sound* sound = load_sound(name);
    if (!sound) {
        show_label("MISSING SOUND: " + label, colors::red, 200, 180, 6000ms);
        return {};
    }

    const auto row = sounds_def.find(name);
    // The caller's volume wins, then the table's, then 1. The general sound volume is multiplied
    // in below: a row at 0.5 with `sound_volume_` at 0.4 plays at 0.2, while the log and the label
    // show 0.5.
    const float volume = options.volume.value_or(row == sounds_def.end() ? 1 : row->second.volume);
    const Playback playback = audio_.play(owner, *sound,
                                          {.channel = options.channel,
                                           .loops = options.loops,
                                           .volume = volume * sound_volume_,
                                           .on_complete = std::move(options.onComplete)});
    context_.debug_log(tag, "play sound " + label + " on channel " +
                                std::to_string(playback.channel()) + " at volume " +
                                format_number(volume));
    show_label(label + " (" + format_number(volume) + ") " + sound->path, colors::blue, 100, 160,
               3000ms);
    return playback;
}

Playback Sounds::play_loop(Owner& owner, std::string_view name) {
    return play_sound(owner, name, {.loops = forever});
}

Playback Sounds::play_one_of(std::string_view name, int takes) {
    return play_sound(numbered(name, context_.engine().random.between(1, takes)));
}

// An event without a group returns before the stop, so the voice that is playing goes on. With a
// group, the channel is stopped even if sound is off and nothing follows.
Playback Sounds::play_event_sound(std::string_view event, bool free_channel, int channel) {
    const auto group = event_sounds(sounds_def, event);
    if (group.empty()) return {};
    if (!free_channel) audio_.stop(channel);
    const std::string& name = context_.engine().random.pick(group);
    context_.debug_log(tag, "playing event sound: " + name);
    return play_sound(*this, name, {.channel = free_channel ? 0 : channel});
}

Playback Sounds::bgMusic(std::string_view name, Duration fadein) {
    // The old channel must be read before `channels.bgMusic` is replaced below, or the fade would
    // hit the new tune.
    const int old_channel = channels.bgMusic.channel();
    audio_.fade_out(old_channel, audio_.is_playing(old_channel) ? 750ms : 0ms);
    const Sound* tune = load_sound(name);
    if (!tune) return {};

    channels.bgMusic = audio_.play(
        *this, *tune, {.loops = forever, .volume = music_volume_.value_or(1), .fade_in = fadein});
    // The tune is started even when music is off and then paused, so that `toggleMusic` has
    // something to resume. Table volumes play no part here.
    audio_.set_paused(channels.bgMusic.channel(), !music_on_);
    return channels.bgMusic;
}

bool Sounds::toggleSound(bool on) {
    // Music has its own switch, so its channel is spared.
    if (!on) stop(1, true);
    context_.session.sound = sound_on_ = on;
    context_.utils.saveSession();
    announce(SoundKind::sounds, SoundSettingsEvent::Change::state);
    return on;
}

bool Sounds::toggleMusic(bool on) {
    audio_.set_paused(channels.bgMusic.channel(), !on);
    context_.session.music = music_on_ = on;
    context_.utils.saveSession();
    announce(SoundKind::music, SoundSettingsEvent::Change::state);
    return on;
}

// Music changes at once on its channel; a new effects volume counts only for sounds started
// afterwards. The session record is updated, but `saveSession` is not called here.
void Sounds::setVolumes(SoundKind kind, float value) {
    if (kind == SoundKind::music) {
        audio_.set_volume(channels.bgMusic.channel(), value);
        context_.session.music_volume = music_volume_.emplace(value);
    } else {
        context_.session.sound_volume = sound_volume_ = value;
    }
    announce(kind, SoundSettingsEvent::Change::volume);
}

void Sounds::stop(int from, bool keep_music) {
    for (int channel = from; channel <= Audio::channel_count; ++channel) {
        if (keep_music && channel == channels.bgMusic.channel()) continue;
        context_.debug_log(tag, "stopping sound on channel: " + std::to_string(channel));
        audio_.stop(channel);
    }
}

void Sounds::destroy() {
    // Stopping comes first because the channels were given samples that live in `sounds_`. Once
    // retired, `load_sound` loads nothing more.
    stop();
    sounds_.clear();
    retire();
}

void Sounds::announce(SoundKind kind, SoundSettingsEvent::Change change) {
    const bool music = kind == SoundKind::music;
    context_.engine().events.dispatch(
        sound_settings,
        {kind, music ? music_on_ : sound_on_, music ? music_volume_ : sound_volume_, change});
}

void Sounds::show_label(const std::string& text, Color color, float x, float y, Duration time) {
    if (!context_.tovaro_settings.debug || !context_.tovaro_settings.debug_osd) return;
    context_.osd.show({.text = text,
                       .size = 8,
                       .color = color,
                       .x = x,
                       .y = y,
                       .distance = 160,
                       .fadeout_delay = time});
}

}  // namespace dovrana
