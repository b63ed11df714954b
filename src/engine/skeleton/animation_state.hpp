#pragma once

#include "engine/skeleton/skeleton_data.hpp"

#include <deque>
#include <functional>

namespace dovrana {

class Skeleton;

/// How long one animation takes to fade into another. Without a mix the change is immediate.
class AnimationStateData {
public:
    /// `skeleton` must outlive it.
    explicit AnimationStateData(const SkeletonData& skeleton) : skeleton_(skeleton) {}

    const SkeletonData& skeleton() const { return skeleton_; }

    void set_mix(std::string_view from, std::string_view to, float seconds);
    float mix(const Animation& from, const Animation& to) const;

private:
    const SkeletonData& skeleton_;
    std::map<std::pair<const Animation*, const Animation*>, float> mixes_;
};

/// Plays animations on numbered tracks, higher ones over lower ones. An animation that has ended
/// holds its last pose until another follows. Times are seconds. Callbacks may change any track.
class AnimationState {
public:
    /// Of the loops that a longer step spans only the last few are reported. In any step an entry
    /// fires each of its events once at most: those of the stretch, one pass long, that the step
    /// ends its part with. So what is shown after a long step is heard, but it is not replayed.
    static constexpr float longest_watched_step = 1;
    static constexpr int most_loops_reported = 3;

    /// `data` must outlive the state.
    explicit AnimationState(const AnimationStateData& data) : data_(data) {}

    std::function<void(int track, const Animation&)> on_start;
    std::function<void(int track, const Animation&)> on_end;       // it has left its track
    std::function<void(int track, const Animation&)> on_complete;  // once for each loop
    std::function<void(int track, const AnimationEvent&)> on_event;

    /// Replaces whatever plays or is queued on the track.
    void set_animation(int track, std::string_view name, bool loop = false);

    /// Queues an animation, to start `delay` after the one before it has ended its current pass.
    /// On an empty track it starts at once.
    void add_animation(int track, std::string_view name, bool loop = false, float delay = 0);

    void clear_track(int track);

    /// Null for an empty track.
    const Animation* current(int track) const;

    void update(float dt);
    void apply(Skeleton& skeleton) const;

private:
    struct Entry {
        const Animation* animation = nullptr;
        bool loop = false;
        double start = 0;   // on the clock of the entry before it
        double time = 0;    // since it started
        double passes = 0;  // completed ones

        bool playing() const { return loop || passes == 0; }
        double pass_start() const { return passes * animation->duration; }
        double pass_end() const { return (passes + 1) * animation->duration; }
        float pose_time(double later = 0) const;
    };

    struct Track {
        std::optional<Entry> current;
        std::deque<Entry> queue;
        std::optional<Entry> fading;  // the one before, as it was when it was replaced
        float mix = 0;
        std::uint64_t changes = 0;  // tells when a callback has replaced `current`
    };

    void replace(int number, const std::optional<Entry>& next);
    void advance(int number, double dt);
    void fire_events(int number, double from, double to);

    const AnimationStateData& data_;
    std::map<int, Track> tracks_;
};

}  // namespace dovrana
