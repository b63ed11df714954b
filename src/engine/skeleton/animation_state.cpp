#include "engine/skeleton/animation_state.hpp"

#include "engine/skeleton/skeleton.hpp"

#include <cmath>
#include <limits>
#include <utility>

namespace dovrana {
namespace {

constexpr double never = std::numeric_limits<double>::infinity();
constexpr float longest_step = 1e7f;  // keeps the clocks exact

}  // namespace

void AnimationStateData::set_mix(std::string_view from, std::string_view to, float seconds) {
    mixes_[{&skeleton_.animation(from), &skeleton_.animation(to)}] = seconds;
}

float AnimationStateData::mix(const Animation& from, const Animation& to) const {
    const auto found = mixes_.find({&from, &to});
    return found == mixes_.end() ? 0 : found->second;
}

float AnimationState::Entry::pose_time(double later) const {
    const double duration = animation->duration;
    return static_cast<float>(loop ? std::fmod(time + later, duration)
                                   : std::min(time + later, duration));
}

void AnimationState::set_animation(int track, std::string_view name, bool loop) {
    const Entry entry{&data_.skeleton().animation(name), loop};
    tracks_[track].queue.clear();
    replace(track, entry);
}

void AnimationState::add_animation(int track, std::string_view name, bool loop, float delay) {
    if (!current(track)) return set_animation(track, name, loop);
    auto& queue = tracks_[track].queue;
    const Entry& before = queue.empty() ? *tracks_[track].current : queue.back();
    const double end = before.playing() ? before.pass_end() : before.time;
    queue.push_back({&data_.skeleton().animation(name), loop, end + std::max(0.0f, delay)});
}

void AnimationState::clear_track(int track) {
    tracks_[track].queue.clear();
    replace(track, std::nullopt);
}

const Animation* AnimationState::current(int track) const {
    const auto found = tracks_.find(track);
    return found != tracks_.end() && found->second.current ? found->second.current->animation
                                                           : nullptr;
}

void AnimationState::replace(int number, const std::optional<Entry>& next) {
    Track& track = tracks_[number];
    const auto last = track.fading = std::exchange(track.current, next);
    track.mix = last && next ? data_.mix(*last->animation, *next->animation) : 0;
    const auto change = ++track.changes;
    if (last && on_end) on_end(number, *last->animation);
    if (next && on_start && track.changes == change) on_start(number, *next->animation);
}

void AnimationState::update(float dt) {
    const float step = dt > 0 ? std::min(dt, longest_step) : 0;
    for (const auto& [number, track] : tracks_) advance(number, step);
}

// Each round runs to the end of the step, of the pass or of the entry, whichever comes first.
void AnimationState::advance(int number, double dt) {
    Track& track = tracks_[number];
    const bool watched = dt <= longest_watched_step;
    int loops_to_report = most_loops_reported;
    while (track.current) {
        Entry& entry = *track.current;
        const double handover = track.queue.empty() ? never : track.queue.front().start;
        if (entry.time >= handover) {
            const Entry next = track.queue.front();
            track.queue.pop_front();
            replace(number, next);
            continue;
        }
        if (dt <= 0) return;

        const Animation& animation = *entry.animation;
        if (entry.loop && !watched) {
            const double loops = std::min(dt, handover - entry.time) / animation.duration;
            const double skipped = std::max(0.0, std::floor(loops) - most_loops_reported);
            entry.passes += skipped;
            entry.time += skipped * animation.duration;
            dt -= skipped * animation.duration;
        }

        const double from = entry.time;
        const double pass_end = entry.playing() ? entry.pass_end() : never;
        // Where the step leaves the entry, unless a callback changes that. Of its stretch in this
        // step only the last pass's length is heard, so each event sounds once at most.
        const double last = std::min(handover, entry.loop ? never : pass_end);
        const double heard_from = std::min(from + dt, last) - animation.duration;
        const double stop = std::min(pass_end, handover);
        entry.time = std::min(from + dt, stop);
        dt = entry.time < stop ? 0 : dt - (stop - from);
        const bool completed = entry.time >= pass_end;

        const auto change = track.changes;
        if (entry.playing()) {
            fire_events(number, std::max(from, heard_from), completed ? never : entry.time);
        }
        if (completed && track.changes == change) {
            ++entry.passes;
            if (on_complete) on_complete(number, animation);
        }
        // A callback that starts one animation after another must not be led through all of it.
        if (!watched && completed && track.changes != change && --loops_to_report == 0) return;
    }
}

void AnimationState::fire_events(int number, double from, double to) {
    const Track& track = tracks_[number];
    const auto change = track.changes;
    const double pass_start = track.current->pass_start();
    for (const AnimationEvent& event : track.current->animation->events) {
        const double time = pass_start + event.time;
        if (from <= time && time < to && on_event) on_event(number, event);
        if (track.changes != change) return;
    }
}

void AnimationState::apply(Skeleton& skeleton) const {
    for (const auto& [number, track] : tracks_) {
        if (!track.current) continue;
        const Entry& entry = *track.current;
        float weight = 1;
        if (entry.time < track.mix) {
            skeleton.apply(*track.fading->animation, track.fading->pose_time(entry.time));
            weight = static_cast<float>(entry.time / track.mix);
        }
        skeleton.apply(*entry.animation, entry.pose_time(), weight);
    }
}

}  // namespace dovrana
