/*
 * Goes along a road of hooks until it finds one whose provider can be asked to load an ad. `apply`
 * builds the road from the hooks of its own types and starts the preload timer, and `can_serve`
 * stays false until that timer has fired. `walk` asks for one load at a time, and the answers come
 * back as events on the topic that the spec names.
 */
#include "lib_ads/units/ad_unit.hpp"

#include "toolkit/context.hpp"

#include <utility>

namespace dovrana {
namespace {

constexpr Seconds back_off = 60s;
constexpr Seconds debug_back_off = 10s;

}  // namespace

AdUnit::AdUnit(Mediation& mediation, const Spec& spec)
    : Actor(mediation.context.engine()), mediation_(mediation), spec_(spec) {
    // Answers that arrive while there is no road are dropped, so `on_event` can count on having
    // hooks.
    engine().events.listen(*this, spec.answers, [this](const MediatorEvent& event) {
        if (!road_.empty()) on_event(event);
    });
}

void AdUnit::apply(const std::vector<Hook>& hooks) {
    std::vector<Hook> own;
    for (const Hook& hook : hooks) {
        if (takes(hook.ty)) own.push_back(hook);
    }
    road_ = Road(std::move(own));
    // New settings close the unit again until the new timer fires.
    timer_has_fired_ = false;
    set_preload_timer(spec_.first_delay);
}

void AdUnit::set_preload_timer(std::optional<Seconds> delay) {
    // The old timer goes even when no new one is set, so at most one is pending.
    preload_timer_.cancel();
    if (!delay || !ad_unit_enabled()) return;
    preload_timer_ = after(*delay, [this] {
        // Checked when the timer fires, as either flag may have changed during the delay.
        if (!mediation_.initialized || !mediation_.settings_applied) return;
        timer_has_fired_ = true;
        on_preload_timer();
    });
}

bool AdUnit::can_serve() const {
    if (!mediation_.initialized) {
        mediation_.log("Not initialized - cant serve ads!");
    } else if (!ads_are_on()) {
        mediation_.log("Ads disabled - cant serve ads!");
    } else if (!mediation_.settings_applied || !timer_has_fired_) {
        mediation_.log(std::string(spec_.name) + " not ready yet - cant serve ads!");
    } else {
        return true;
    }
    return false;
}

// With `next` the walk leaves the current hook, without it that hook is tried again first. True
// means that a load was asked for or is still under way, false that the lap has ended.
bool AdUnit::walk(bool next) {
    // A provider may fail from inside its load. The loop below then takes the step that the
    // failure asks for, so that no number of rows can overflow the stack.
    if (loading_) {
        asked_to_go_on_ |= next;
        return true;
    }
    // A road without a current hook has to advance first. After the first round `next` is true, so
    // each further round advances, also when `continue` skips a hook.
    for (next |= !road_.current(); !next || road_.advance(); next = true) {
        if (passes_over(*road_.current())) continue;
        loading_ = true;
        load(*road_.current());
        loading_ = false;
        // The exchange clears the request as it reads it, so that it cannot carry over into a
        // later walk.
        if (!std::exchange(asked_to_go_on_, false)) return true;
    }
    end_lap();
    return false;
}

bool AdUnit::is_backing_off(const Hook& hook) const {
    // A hook that was tried and has not succeeded yet also counts as failed, while one that was
    // never tried may go at once.
    if (hook.success || !hook.last_try) return false;
    const Seconds since(mediation_.now() - *hook.last_try);
    // After a failure the hook is passed over at 59 seconds and tried again at 60, or at 10 in a
    // debug build.
    return since < (mediation_.build.debug ? debug_back_off : back_off);
}

bool AdUnit::is_initialized(const Hook& hook) const {
    return mediation_.providers.provider_initialized(hook.p);
}

bool AdUnit::passes_over(const Hook& hook) {
    return is_backing_off(hook) || !is_initialized(hook);
}

}  // namespace dovrana
