#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// A thin bar across the bottom of the screen that fills in equal steps.
class ProgressStrip : public GameObject {
public:
    ProgressStrip(Group& parent, Context& context, int steps, Color color = colors::red);

    const double barLength;
    const double step;
    double progressLength = 0;

    // Summed steps are rounded, so these allow for a hair's breadth.
    bool is_full() const { return is_full_after(0); }
    bool is_full_after(double steps) const {
        return progressLength + steps * step > barLength - tolerance;
    }
    bool is_empty() const { return progressLength < tolerance; }

    /// Changes the length by so many steps, and lets the fill follow. Over no time it follows at
    /// once.
    TweenHandle advance(double steps, Duration time);

private:
    static constexpr double tolerance = 1e-6;

    Rectangle& progress_;
};

}  // namespace dovrana
