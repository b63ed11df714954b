#pragma once

#include "engine/audio.hpp"
#include "toolkit/sounds.hpp"

namespace dovrana {

/// A node's own sound, which stops when the node goes.
class ObjectSound : public Task, public std::enable_shared_from_this<ObjectSound> {
public:
    struct Options {
        int loops = 0;
        std::optional<float> volume;
        Callback callback;
    };

    ObjectSound(Context& context, Owner& owner) : context_(context), owner_(owner) {}

    /// 0 when nothing plays.
    int sound_channel() const { return playback_.channel(); }
    bool sound_fading() const { return fading_ && playback_; }

    /// Gives `sound_channel`, which is unchanged when sound is off or the name is unknown.
    int play_sound(std::string_view name, Options options);
    int play_sound(std::string_view name) { return play_sound(name, {}); }
    void fade_sound(Duration time = 1000ms);
    void cancel_sound();

private:
    void on_end() override { playback_.stop(); }

    Context& context_;
    Owner& owner_;
    Playback playback_;
    bool fading_ = false;
};

/// Gives any node the sound operations that a game object has.
std::shared_ptr<ObjectSound> add_sound_functions(Context& context, Owner& owner);

}  // namespace dovrana
