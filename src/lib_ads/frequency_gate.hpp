#pragma once

#include "lib_ads/settings_document.hpp"

namespace dovrana {

struct Mediation;

/// Keeps interstitials apart from each other and from rewarded videos.
class FrequencyGate {
public:
    explicit FrequencyGate(Mediation& mediation) : mediation_(mediation) {}

    double MIN_TIME_BETWEEN_ADS = SettingsDocument::default_tba;  // seconds

    /// Until this is set, the row decides and not the time. A restart does not clear it.
    bool was_tried_before = false;

    /// A pass counts as an ad shown.
    bool should_show_ad(const Hook& hook);

    /// The same, but a pass counts only when `count_pass` is called, once the ad has been handed
    /// over and has not failed. A refusal counts at once.
    bool would_show_ad(const Hook& hook);
    void count_pass();

    void count_from_now();

private:
    bool allows_as_first(const Hook& hook) const;
    bool enough_time_has_passed() const;

    Mediation& mediation_;
    UnixTime global_last_ad_shown_ = 0;
};

}  // namespace dovrana
