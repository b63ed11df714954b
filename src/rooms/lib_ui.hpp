#pragma once

#include "clinic/progress_strip.hpp"

namespace dovrana {

class Room;

/// A move of no more than this is a finger at rest, though it counts on the progress line.
inline constexpr float least_rub = 0.5f;

/// Counts the steps of a treatment, and starts the room's ending when it is full.
class ProgressLine : public ProgressStrip {
public:
    ProgressLine(Group& parent, Room& room, int actions);

    /// By slot: what finishes a rubbing step. It is called at every rub once the slot is full.
    std::map<int, Callback> callback;

    void addPoints() { score(1, 500ms); }
    void addHalfPoints() { score(0.5, 200ms); }
    void removePoints();

    /// A rub of so many units. Each slot fills one step, and finishes at the next call.
    void smearPoints(float distance, int slot);

    /// A puzzle has been solved, and will call `addPoints` when it has had its applause.
    void expect_points() { points_expected_ = true; }

    /// Whether the last step is done, and the ending only waits for the fill.
    bool is_finishing() const;

private:
    void score(double steps, Duration time);

    Room& room_;
    std::map<int, double> smear_distance_;  // in steps
    TaskHandle growing_;
    bool points_expected_ = false;
};

class HomeButton : public GameObject {
public:
    /// `place` is the middle of its left edge.
    HomeButton(Group& parent, Room& room, Vec2 place);

    void hide();
    void show();

private:
    Room& room_;
};

/// Slides up over the room and opens the win card. No room uses it.
class NextButton : public GameObject {
public:
    NextButton(Group& parent, Room& room, Vec2 place);
};

}  // namespace dovrana
