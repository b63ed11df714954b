/*
 * Loads a panel ahead and shows it when no hide is in force. A successful preload answer tries to
 * show the panel at once, while a failure walks on to the next hook. A show that finds nothing
 * usable starts the next load itself.
 */
#include "lib_ads/units/panels.hpp"

#include <utility>

namespace dovrana {

Panels::Panels(Mediation& mediation)
    : AdUnit(mediation, {"panel", panel_event, Seconds(mediation.build.preload_time_panel)}) {}

bool Panels::show_panel(bool hide_flag, bool keep_state) {
    // A true hide_flag hides whatever keep_state says. With a false one, keep_state leaves the
    // state as it was, and its absence clears it.
    if (hide_flag || !keep_state) keep_panel_hidden_ = hide_flag;
    if (keep_panel_hidden_) return false;
    // Tested after the hidden state, so that a call refused for a hidden panel does not use up the
    // flag.
    if (std::exchange(panel_disabled_on_next_show, false)) {
        mediation_.log("show_panel() - panel_disabled_on_next_show");
        return false;
    }
    if (!can_serve()) return false;

    const Hook* hook = road_.current();
    const bool shown = hook && hook->success && is_initialized(*hook) &&
                       mediation_.providers.perform(AdOperation::show_panel, *hook);
    if (!shown) preload_panel(/*next=*/true);
    return shown;
}

void Panels::hide_panel(bool keep_state) {
    if (!keep_state) keep_panel_hidden_ = true;
    for (const Hook& hook : road_.hooks()) {
        mediation_.providers.perform(AdOperation::hide_panel, hook);
    }
}

void Panels::load(const Hook& hook) {
    mediation_.providers.perform(AdOperation::load_panel, hook);
}

void Panels::on_event(const MediatorEvent& event) {
    if (event.action != "preload" || !road_.current()) return;
    road_.record_answer(event.success, mediation_.now());
    if (event.success) {
        show_panel(/*hide_flag=*/false, /*keep_state=*/true);
    } else {
        preload_panel(/*next=*/true);
    }
}

}  // namespace dovrana
