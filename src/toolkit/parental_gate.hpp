#pragma once

#include "engine/owner.hpp"

namespace dovrana {

class Context;

/// Puts a small sum in front of links that leave the game, in builds that ask for it.
class ParentalGate {
public:
    struct Outcomes {
        Callback success_callback;
        Callback fail_callback;
    };

    explicit ParentalGate(Context& context) : context_(context) {}

    /// With the gate off, succeeds at once. The question goes with its owner.
    void show_dialog(Owner& owner, Outcomes outcomes = {});

private:
    Context& context_;
};

}  // namespace dovrana
