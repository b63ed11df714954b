#pragma once

namespace dovrana {

class Context;

/// Asks the player, now and then, to rate the game in the store.
class RateDialog {
public:
    explicit RateDialog(Context& context) : context_(context) {}

    /// Set once the reception has been left: nobody is asked before they have played.
    bool showRateDialog = false;

    /// Shows the question if it is due, and tells whether it did.
    bool rateDialog();

private:
    bool first_run_rule_fires();
    void store_answer(int button);

    Context& context_;
};

}  // namespace dovrana
