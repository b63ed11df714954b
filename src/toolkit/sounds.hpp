#pragma once

#include "engine/audio.hpp"
#include "engine/color.hpp"
#include "engine/event_bus.hpp"
#include "engine/scenes.hpp"
#include "toolkit/sound_table.hpp"

namespace dovrana {

class Context;

enum class SoundKind { sounds, music };

struct SoundSettingsEvent {
    enum class Change { state, volume };

    SoundKind mode;
    bool state;
    std::optional<float> volume;
    Change change;
};

inline constexpr Topic<SoundSettingsEvent> sound_settings{"sound_settings"};

struct SoundOptions {
    std::optional<float> volume;  // in place of the table's
    int loops = 0;                // repeats after the first play, or `forever`
    int channel = 0;              // 0: a free one
    Callback onComplete;
};

/// Plays the named effects, the patient's voice and the music, and keeps the two switches.
/// What does not play, because sound is off or the name is unknown, gives an empty `Playback`.
class Sounds : public Owner {
public:
    static constexpr int voice_channel = 32;

    explicit Sounds(Context& context);

    const SoundTable sounds_def;

    struct {
        Playback bgMusic;
    } channels;

    /// Takes the switches from the session record, and loads the click and the music.
    void start();

    /// Null for a name that is not in the table, and for a file that does not load.
    const Sound* load_sound(std::string_view name);

    Playback play_sound(std::string_view name) { return play_sound(*this, name, {}); }

    /// A sound that repeats stops when its owner goes.
    Playback play_sound(Owner& owner, std::string_view name, SoundOptions options);
    Playback play_loop(Owner& owner, std::string_view name);

    /// One of "name_01" and on, chosen at random.
    Playback play_one_of(std::string_view name, int takes);

    Playback buttonSound() { return play_sound("button_sound"); }

    /// One sound of an animation event's group. It cuts off the one before, unless `free_channel`.
    Playback play_event_sound(std::string_view event, bool free_channel = false,
                              int channel = voice_channel);

    /// Starts a tune over, while the last one fades out. With no name the music only stops.
    Playback bgMusic(std::string_view name, Duration fadein = 1000ms);

    bool toggleSound(bool on);
    bool toggleMusic(bool on);
    void setVolumes(SoundKind kind, float value);

    void stop(int from = 1, bool keep_music = false);

    /// Stops and releases everything. Nothing plays afterwards.
    void destroy();

private:
    void announce(SoundKind kind, SoundSettingsEvent::Change change);
    void show_label(const std::string& text, Color color, float x, float y, Duration time);

    Context& context_;
    Audio& audio_;
    std::map<std::string, std::optional<Sound>, std::less<>> sounds_;
    bool sound_on_ = true;
    bool music_on_ = true;
    float sound_volume_ = 1;
    std::optional<float> music_volume_;
};

/// The sounds as one node asks for them. Nothing that it asks for plays once it is gone or its
/// scene has been left, so a tween, a timer or an animation that outlives a visit is not heard.
class NodeSounds {
public:
    NodeSounds(Sounds& sounds, const Node& asker) : sounds_(sounds), asker_(asker) {}

    Playback play_sound(std::string_view name) const {
        return heard() ? sounds_.play_sound(name) : Playback{};
    }
    Playback play_sound(Owner& owner, std::string_view name, SoundOptions options) const {
        return heard() ? sounds_.play_sound(owner, name, std::move(options)) : Playback{};
    }
    Playback play_loop(Owner& owner, std::string_view name) const {
        return heard() ? sounds_.play_loop(owner, name) : Playback{};
    }
    Playback play_one_of(std::string_view name, int takes) const {
        return heard() ? sounds_.play_one_of(name, takes) : Playback{};
    }
    Playback buttonSound() const { return heard() ? sounds_.buttonSound() : Playback{}; }
    Playback play_event_sound(std::string_view event, bool free_channel = false,
                              int channel = Sounds::voice_channel) const {
        return heard() ? sounds_.play_event_sound(event, free_channel, channel) : Playback{};
    }

    void stop(int from = 1, bool keep_music = false) const { sounds_.stop(from, keep_music); }

private:
    bool heard() const { return !is_left_behind(asker_); }

    Sounds& sounds_;
    const Node& asker_;
};

}  // namespace dovrana
