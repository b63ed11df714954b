#pragma once

#include "harness/harness.hpp"

namespace dovrana {

/// Does to a game all that a small child and a busy phone can do. A seed gives one run.
class Monkey {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    /// Sends at least so many events, or fewer if an error line comes, and takes its fingers off.
    /// One that `stays` keeps off the ways out, and so gets deeper into a scene.
    void play(long count, bool stays);

    /// Touches, keys, answers, suspensions, long frames and clock jumps, so far.
    long events() const { return events_; }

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

    Harness& game_;
    Random random_;
    long events_ = 0;
    bool stays_ = false;
};

}  // namespace dovrana
