/*
 * Decides whether to ask for a rating, and stores the answer with its time for the next decision
 * to read. The question needs a stored choice of ask_again, and either a one-time rule after the
 * first run or enough days since the stored date.
 */
#include "toolkit/utils/rate_dialog.hpp"

#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

namespace dovrana {

bool RateDialog::rateDialog() {
    const Settings& settings = context_.tovaro_settings;
    context_.database.new_record();
    if (!showRateDialog || !settings.rateDialog) return false;

    const auto [choice, date] = context_.database.getRateDialog();
    const bool days_passed = date + seconds_per_day * settings.rate_after_days <= context_.now();
    // The first-run rule stands first because calling it also spends it. Behind a true days_passed
    // it would be skipped, and could fire later.
    const bool due = first_run_rule_fires() || days_passed;
    if (choice != RateChoice::ask_again || !due) return false;

    context_.engine().alerts.show(
        context_,
        {settings.rate_dialog_title, settings.rate_dialog_message, {"Rate", "Remind me later"}},
        [this](int button) { store_answer(button); });
    return true;
}

bool RateDialog::first_run_rule_fires() {
    Session& session = context_.session;
    const auto delay = context_.tovaro_settings.rate_after_first_run;
    const UnixTime now = context_.now();
    // The delay must be exceeded: with 600, a difference of 600 does not fire and 601 does. A
    // missing first run counts as now.
    if (!delay || session.first_day_rate || now - session.first_run.value_or(now) <= *delay) {
        return false;
    }
    session.first_day_rate = true;
    context_.utils.saveSession();
    return true;
}

void RateDialog::store_answer(int button) {
    // Nothing is stored on dismissal, so the old choice and date still count.
    if (button == Alerts::dismissed) return;
    const bool rated = button == 1;
    const std::string& page = context_.tovaro_settings.ReviewURL;
    if (rated && !page.empty()) context_.system().open_url(page);
    context_.database.setRateDialog(rated ? RateChoice::rated : RateChoice::ask_again,
                                    context_.now());
}

}  // namespace dovrana
