#pragma once

#include "engine/group.hpp"

#include <deque>

namespace dovrana {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;
};

/// Alerts and the activity indicator. They are drawn above everything and take every touch, while
/// the game runs on beneath.
class Alerts {
public:
    /// The answer to an alert that was closed without a button.
    static constexpr int dismissed = 0;

    /// Gets the number of the button, from 1, or `dismissed`.
    using Answered = std::function<void(int)>;

    explicit Alerts(Engine& engine);
    ~Alerts();

    /// One alert shows at a time and the others wait. It closes unanswered when its owner goes.
    TaskHandle show(Owner& owner, Alert alert, Answered answered = {});

    /// Null when none is open.
    const Alert* open() const;

    /// False when no alert is open or it has no such button.
    bool answer(int button);

    void set_activity_indicator(bool shown);
    bool shows_activity_indicator() const { return static_cast<bool>(indicator_); }

private:
    struct Question;

    void show_next();

    Engine& engine_;
    std::deque<std::shared_ptr<Question>> questions_;
    Handle<Group> indicator_;
};

}  // namespace dovrana
