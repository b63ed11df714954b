#include "lib_ads/frequency_gate.hpp"

#include "lib_ads/mediation.hpp"
#include "toolkit/strings.hpp"

namespace dovrana {

bool FrequencyGate::should_show_ad(const Hook& hook) {
    if (!would_show_ad(hook)) return false;
    count_pass();
    return true;
}

bool FrequencyGate::would_show_ad(const Hook& hook) {
    const bool passes = was_tried_before ? enough_time_has_passed() : allows_as_first(hook);
    was_tried_before |= !passes;
    return passes;
}

void FrequencyGate::count_pass() {
    was_tried_before = true;
    count_from_now();
    mediation_.data.stamp_last_suspend();
}

void FrequencyGate::count_from_now() {
    global_last_ad_shown_ = mediation_.now();
}

bool FrequencyGate::allows_as_first(const Hook& hook) const {
    mediation_.log(hook.s ? "initial show is true, force show"
                          : "initial show is false, dont allow ad");
    return hook.s;
}

bool FrequencyGate::enough_time_has_passed() const {
    const auto difference = static_cast<double>(std::abs(mediation_.now() - global_last_ad_shown_));
    if (difference >= MIN_TIME_BETWEEN_ADS) return true;
    mediation_.log("Not displaying: too small GLOBAL time difference: " +
                   format_number(difference) + " / " + format_number(MIN_TIME_BETWEEN_ADS));
    return false;
}

}  // namespace dovrana
