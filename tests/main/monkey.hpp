#pragma once

#include "harness/harness.hpp"

#include <map>
#include <set>

namespace dovrana {

/// The loops that a scene plays for as long as it is shown, and not for something that is being
/// done there, by scene and base name. Those under "" belong to every scene.
using Ambience = std::map<std::string, std::set<std::string>, std::less<>>;

/// Follows every play of a sound: how long it has been heard, and how long of that no finger was
/// down while the scene shown did not own it. A tool's sound ends when it is let go of, and a
/// scene's loops end with its visit, so only what belongs to the scene shown should repeat for long
/// while nothing is touched.
class LoopWatch {
public:
    /// Whether the scene shown owns the file at that path.
    using Belongs = std::function<bool(const std::string& path)>;

    /// Counts one frame that has just run.
    void count(const Audio& audio, Duration step, bool touched, const Belongs& belongs);

    /// The files of the plays that have gone on for longer than the file itself.
    std::vector<std::string> repeating(const Audio& audio);

    /// The files of the plays that have gone on untouched, in scenes that do not own them, for at
    /// least that long.
    std::vector<std::string> stray_for(Duration limit) const;

    void clear() { plays_ = {}; }

private:
    struct Play {
        std::string path;
        Duration heard{};
        Duration stray{};
    };

    Duration length_of(const Audio& audio, const std::string& path);

    std::array<std::optional<Play>, Audio::channel_count> plays_;
    std::map<std::string, Duration> lengths_;
};

/// Does to a game all that a small child and a busy phone can do. A seed gives one run, as far as
/// the answers of servers come in the same order.
class Monkey {
public:
    /// What plays on for longer than any single sound while nobody touches the screen, in a scene
    /// that does not own it, it reports as stuck.
    static constexpr Duration longest_sound = 12s;

    Monkey(Harness& game, std::uint64_t seed, Ambience ambience)
        : game_(game), random_(seed), ambience_(std::move(ambience)) {}

    /// Whether the scene shown owns the sound at that path.
    bool belongs(const std::string& path) const;

    /// Sends at least so many events, or fewer if an error line comes or a sound is stuck, and
    /// takes its fingers off. One that `stays` keeps off the ways out, and so gets deeper into a
    /// scene. Answers from servers are delivered between its moves. Whenever its fingers are off
    /// and something that does not belong to the scene repeats, it keeps still and listens.
    void play(long count, bool stays);

    /// Touches, keys, answers, suspensions, long frames and clock jumps, so far.
    long events() const { return events_; }

    /// The base name of a sound that did not stop, and the scene that it was heard in.
    const std::optional<std::string>& stuck_sound() const { return stuck_; }

    /// The names of the pictures and texts that it has seen, so far.
    const std::set<std::string>& seen() const { return seen_; }

private:
    void act();

    void tap();
    void drag();
    void rub();
    void mash();
    void stray_touch();
    void press_back();
    void answer_alert();
    void suspend();
    void long_frame();
    void jump_clock();
    void idle();

    /// Something that may happen in the middle of a gesture.
    void interrupt();

    void touch(TouchPhase phase, Vec2 place, int finger = 0);
    void release(Vec2 place);
    void move(Vec2 from, Vec2 to);
    Vec2 aim();
    bool one_in(int n) { return random_.between(1, n) == 1; }

    void listen();
    void listen_closely(const std::function<bool()>& hears);
    bool hears_a_stray(bool repeating);
    bool goes_on() const { return game_.system.errors.empty() && !stuck_; }

    Harness& game_;
    Random random_;
    const Ambience ambience_;
    long events_ = 0;
    bool stays_ = false;
    std::set<int> fingers_down_;
    LoopWatch loops_;
    std::optional<std::string> stuck_;
    std::set<std::string> seen_;
};

}  // namespace dovrana
