/*
 * Loads interstitials ahead, shows one when the hook name, the frequency gate and the provider
 * allow it, and loads the next after it closes. show_interstitial() does the showing, while
 * change_scene() counts scene changes and calls it when enough have passed. Provider events arrive
 * in on_event(), which can run inside the show call itself; showing_ and show_failed_ carry that
 * outcome back to the caller.
 */
#include "lib_ads/units/interstitials.hpp"

#include "engine/engine.hpp"

namespace dovrana {
namespace {

constexpr FullScreenUnit::Rules rules{.noun = "interstitial", .wait_after_capped_lap = 5s};
constexpr Seconds reload_delay = 5s;
constexpr std::string_view video_type = "interstitial_video";

}  // namespace

Interstitials::Interstitials(Mediation& mediation, Banners& banners, Panels& panels)
    : FullScreenUnit(
          mediation,
          {"interstitial", interstitial_event, Seconds(mediation.build.preload_time_interstitial)},
          rules, banners, panels) {}

bool Interstitials::takes(std::string_view ty) const {
    return ty == "interstitial" || ty == video_type;
}

void Interstitials::allow(HookNames hook_names) {
    hook_names_ = std::move(hook_names);
    // Asks the member, because the parameter has been moved from.
    interstitials_disabled_ = hook_names_.empty();
}

void Interstitials::preload_interstitial() {
    if (is_enabled_for("preload_interstitial") && can_serve()) walk(/*next=*/true);
}

bool Interstitials::show_interstitial(std::string_view hook_name, bool force,
                                      bool disable_panel_on_next_show) {
    if (!is_enabled_for("show_interstitial")) return false;
    if (!hook_names_.contains(hook_name)) {
        mediation_.log("show_interstitial() - bad hook name: " + std::string(hook_name));
        return false;
    }
    if (!can_serve()) return false;

    Hook* hook = loaded();
    if (!hook) {
        // Starts a load for a later request; this one is refused even if the answer comes at once.
        preload_interstitial();
        return false;
    }
    if (!force && !mediation_.gate.would_show_ad(*hook)) return false;
    if (!is_initialized(*hook)) return false;

    hide_other_ads();
    panels_.panel_disabled_on_next_show = disable_panel_on_next_show;
    const auto show =
        hook->ty == video_type ? AdOperation::show_video : AdOperation::show_interstitial;
    // While this is set, a close from the same provider counts as a failed show. A displayed event
    // or the return of the call clears it, so later closes are ordinary ones.
    showing_ = hook->p;
    show_failed_ = false;
    const bool handed_over = mediation_.providers.perform(show, *hook);
    showing_.reset();
    if (!handed_over) return false;
    if (show_failed_) {
        on_failed_show();
        return false;
    }
    // A forced show leaves the gate's count alone; change_scene() has already asked the gate
    // before it forces one.
    if (!force) mediation_.gate.count_pass();
    road_.record_show(*hook);
    return true;
}

bool Interstitials::change_scene(std::string_view hook_name) {
    if (!is_enabled_for("change scene")) return false;
    if (road_.empty() || !can_serve()) {
        mediation_.log("change scene() - interstitals not ready");
        return false;
    }
    // With a maximum of 3, the first two changes return false and the third goes on. The count
    // returns to 0 only once the gate agrees, so until then each further change tries again.
    if (++change_scene_counter_ < mediation_.build.change_scene_max_counter) return false;

    const Hook* hook = road_.current();
    if (!hook_names_.contains(hook_name) || !hook) return false;
    if (!mediation_.gate.should_show_ad(*hook)) return false;
    change_scene_counter_ = 0;
    show_interstitial(hook_name, /*force=*/true, /*disable_panel_on_next_show=*/false);
    return true;
}

void Interstitials::load(const Hook& hook) {
    request(hook.ty == video_type ? AdOperation::load_video : AdOperation::load_interstitial, hook);
}

void Interstitials::on_event(const MediatorEvent& event) {
    if (event.action == "preload") {
        if (accept(event) && !event.success) preload_interstitial();
    } else if (event.action == "displayed") {
        if (event.provider == showing_) showing_.reset();
        // Our own ads are silent.
        if (event.provider != "tovaro") mediation_.audio.on_ios_ads_event(AdAudio::Request::pause);
    } else if (event.action == "closed") {
        if (event.provider == showing_) {
            show_failed_ = true;
        } else {
            on_closed();
        }
    }
}

void Interstitials::on_closed() {
    mediation_.gate.count_from_now();
    // The banner is due one second after the close, and the next interstitial load after five.
    banners_.set_preload_timer(banner_return_delay);
    set_preload_timer(reload_delay);
    engine().events.dispatch(interstitialClose, {});
    mediation_.audio.on_ios_ads_event(AdAudio::Request::resume);
}

void Interstitials::on_failed_show() {
    mediation_.log("show_interstitial() - nothing was shown");
    banners_.set_preload_timer(banner_return_delay);
    // Clears the hook's success, so that loaded() no longer offers it, before the walk moves on.
    road_.record_answer(/*success=*/false, mediation_.now());
    preload_interstitial();
}

bool Interstitials::is_enabled_for(const char* operation) const {
    if (disabled()) mediation_.log(std::string(operation) + " - interstitials disabled");
    return !disabled();
}

}  // namespace dovrana
