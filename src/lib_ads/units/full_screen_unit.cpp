/*
 * Matches load answers to the one provider being awaited, and decides which hooks the walk may
 * load. request() notes the provider, accept() records its answer on the road and cancels the
 * timer, and passes_over() filters hooks by cap, back-off, repeat and initialization. The end of a
 * lap resets the road and arms the timer for a fresh one.
 */
#include "lib_ads/units/full_screen_unit.hpp"

#include <algorithm>

namespace dovrana {
namespace {

bool is_capped(const Hook& hook) {
    return hook.displayed >= hook.cap;
}

}  // namespace

FullScreenUnit::FullScreenUnit(Mediation& mediation, const Spec& spec, const Rules& rules,
                               Banners& banners, Panels& panels)
    : AdUnit(mediation, spec), banners_(banners), panels_(panels), rules_(rules) {}

void FullScreenUnit::apply(const std::vector<Hook>& hooks) {
    AdUnit::apply(hooks);
    listen_to_.reset();
}

Hook* FullScreenUnit::loaded() {
    Hook* hook = road_.current();
    return hook && hook->success ? hook : nullptr;
}

void FullScreenUnit::request(AdOperation load, const Hook& hook) {
    if (!mediation_.providers.offers(load, hook)) return;
    // Set before the call, so that an answer given from inside it already finds its match.
    listen_to_ = hook.p;
    mediation_.providers.perform(load, hook);
}

bool FullScreenUnit::accept(const MediatorEvent& answer) {
    const std::string noun(rules_.noun);
    if (!road_.current()) {
        mediation_.log(noun + " counter not set, exiting listener");
        return false;
    }
    // With nothing awaited the empty optional equals no provider, so stray or repeated answers are
    // dropped here.
    if (answer.provider != listen_to_) {
        mediation_.log(noun + " providers dont match, ignoring preload event");
        return false;
    }
    listen_to_.reset();
    road_.record_answer(answer.success, mediation_.now());
    set_preload_timer();
    return true;
}

void FullScreenUnit::hide_other_ads() {
    banners_.hide_banner(/*destroy=*/false, /*keep_state=*/true);
    panels_.hide_panel(/*keep_state=*/true);
}

bool FullScreenUnit::passes_over(const Hook& hook) {
    const auto because = [&](const char* reason) {
        mediation_.log("skipping " + std::string(rules_.noun) + " due to " + reason + hook.p);
        return true;
    };
    if (is_capped(hook)) return because("reached CAP for provider: ");
    if (is_backing_off(hook)) return true;
    // This test also queues the hook for later, so it comes after those for cap and back-off,
    // whose hooks must not be queued.
    if (road_.put_off_repeat()) return because("same last shown provider: ");
    return !is_initialized(hook);
}

void FullScreenUnit::end_lap() {
    const std::vector<Hook>& hooks = road_.hooks();
    // Read before reset() sets the counts back to zero.
    const bool capped = std::any_of(hooks.begin(), hooks.end(), is_capped);
    road_.reset();
    listen_to_.reset();
    set_preload_timer(capped ? rules_.wait_after_capped_lap : wait_after_empty_lap);
}

}  // namespace dovrana
