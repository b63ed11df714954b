#pragma once

#include "lib_ads/mediation.hpp"
#include "lib_ads/units/road.hpp"

namespace dovrana {

using Seconds = std::chrono::seconds;

/// One kind of ad: its road map, its preload timer, and the walk that loads one ad at a time.
class AdUnit : protected Actor {
public:
    struct Spec {
        std::string_view name;
        Topic<MediatorEvent> answers;
        Seconds first_delay;  // from the application of settings to the first load
    };

    /// Whether rows of this type feed the unit.
    virtual bool takes(std::string_view ty) const = 0;

    /// Starts over with those of the hooks that it takes, and cannot serve until its timer fires.
    virtual void apply(const std::vector<Hook>& hooks);

    bool ad_unit_enabled() const { return ads_are_on() && !road_.empty(); }

    /// Cancels the pending timer, and arms it anew if a delay is given.
    void set_preload_timer(std::optional<Seconds> delay = std::nullopt);

protected:
    static constexpr Seconds wait_after_empty_lap = 45s;

    AdUnit(Mediation& mediation, const Spec& spec);

    bool can_serve() const;

    /// Loads the first eligible hook from the current one on, or from the `next`. False when the
    /// lap ends first.
    bool walk(bool next);

    bool is_backing_off(const Hook& hook) const;
    bool is_initialized(const Hook& hook) const;

    virtual bool ads_are_on() const { return mediation_.build.showAds; }
    virtual bool passes_over(const Hook& hook);

    Mediation& mediation_;
    Spec spec_;
    Road road_;

private:
    virtual void on_preload_timer() = 0;
    virtual void load(const Hook& hook) = 0;
    virtual void end_lap() {}

    /// Only while the unit has a road map.
    virtual void on_event(const MediatorEvent& event) = 0;

    TaskHandle preload_timer_;
    bool timer_has_fired_ = false;
    bool loading_ = false;
    bool asked_to_go_on_ = false;  // from inside the load
};

}  // namespace dovrana
