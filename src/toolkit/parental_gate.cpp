/*
 * Lets the caller through at once when the gate is off, and otherwise asks for the sum of two
 * random numbers and reports through one of two callbacks whether the right button was pressed.
 */
#include "toolkit/parental_gate.hpp"

#include "toolkit/context.hpp"

namespace dovrana {

void ParentalGate::show_dialog(Owner& owner, Outcomes outcomes) {
    const auto conclude = [outcomes = std::move(outcomes)](bool passed) {
        const Callback& callback = passed ? outcomes.success_callback : outcomes.fail_callback;
        if (callback) callback();
    };
    if (!context_.tovaro_settings.parental_gate) return conclude(true);

    Random& random = context_.engine().random;
    const int a = random.between(1, 10);
    const int b = random.between(1, 10);
    // At least 1 too high, so the two answers never match: 3 + 4 offers 7 beside a number from 8
    // to 17.
    const int wrong = a + b + random.between(1, 10);
    const int right_button = random.between(1, 2);

    Alert alert{"Adult Verification",
                std::to_string(a) + " + " + std::to_string(b) + " = ?",
                {std::to_string(a + b), std::to_string(wrong), "Cancel"}};
    if (right_button == 2) std::swap(alert.buttons[0], alert.buttons[1]);
    // Buttons count from 1, so Cancel, the third, never equals `right_button` and ends in failure.
    context_.engine().alerts.show(owner, std::move(alert), [conclude, right_button](int button) {
        conclude(button == right_button);
    });
}

}  // namespace dovrana
