/*
 * Keeps a rewarded video loaded, tells callers whether one can be watched, and reports how the
 * watching ended. is_video_ready() checks the limits of a hook name, and show_video() does not
 * repeat that check. Provider events then dispatch the outcome to listeners and arm the timers for
 * the next load and for the banner's return.
 */
#include "lib_ads/units/rewarded_videos.hpp"

#include "engine/engine.hpp"

namespace dovrana {
namespace {

constexpr FullScreenUnit::Rules rules{.noun = "rewarded video", .wait_after_capped_lap = 3s};
constexpr Seconds reload_delay = 3s;
constexpr Seconds move_on_delay = 1s;

}  // namespace

RewardedVideos::RewardedVideos(Mediation& mediation, Banners& banners, Panels& panels)
    : FullScreenUnit(mediation, {"video", video_event, Seconds(mediation.build.preload_time_video)},
                     rules, banners, panels) {}

void RewardedVideos::preload_video() {
    if (can_serve()) walk(/*next=*/true);
}

void RewardedVideos::show_video(std::string_view hook_name) {
    Hook* hook = can_serve() ? loaded() : nullptr;
    if (!hook || !is_initialized(*hook)) return;
    // Checked before the other ads are hidden and the show is counted, so that a provider without
    // this operation changes nothing.
    if (!mediation_.providers.offers(AdOperation::show_rewarded_video, *hook)) return;

    hide_other_ads();
    if (!hook_name.empty()) mediation_.data.add_rewarded_show(hook_name);
    mediation_.providers.perform(AdOperation::show_rewarded_video, *hook);
    road_.record_show(*hook);
}

bool RewardedVideos::is_video_ready(std::string_view hook_name, bool check_only) {
    if (const std::string reason = obstacle(); !reason.empty()) {
        mediation_.log("is_video_ready - " + reason);
        return false;
    }
    const Hook& hook = *road_.current();
    if (mediation_.providers.is_rewarded_video_ready(hook))
        return is_within_limits(hook, hook_name);
    // The timer runs preload_video(), which walks on to the next hook a second later.
    if (!check_only) set_preload_timer(move_on_delay);
    return false;
}

std::string RewardedVideos::obstacle() const {
    if (!can_serve()) return "cant serve video";
    const Hook* hook = road_.current();
    if (!hook) return "bad hook_settings";
    if (!is_initialized(*hook)) return "bad provider";
    if (!mediation_.providers.offers(AdOperation::is_rewarded_video_ready, *hook)) {
        return "missing check function";
    }
    return "";
}

bool RewardedVideos::is_within_limits(const Hook& hook, std::string_view hook_name) {
    const auto found = hook.limits.find(hook_name);
    // No name, no limits under that name, or no data on its shows all mean unlimited.
    if (hook_name.empty() || found == hook.limits.end()) return true;
    const auto shows = mediation_.data.count_rewarded_shows(hook_name);
    if (!shows) return true;

    const auto [per_day, per_hour] = found->second;
    // A daily limit of 3 allows a show after 2 in a day and refuses it after 3. A limit that is
    // unset does not restrict.
    return (!per_day || *per_day > shows->in_a_day) && (!per_hour || *per_hour > shows->in_an_hour);
}

void RewardedVideos::on_event(const MediatorEvent& event) {
    if (event.action == "preload") {
        if (accept(event)) on_preload_answer(event.success);
    } else if (event.action == "displayed") {
        mediation_.audio.on_ios_ads_event(AdAudio::Request::pause);
        rewarded_video_success_ = false;
    } else if (event.action == "playback_ended") {
        mediation_.gate.count_from_now();
        mediation_.gate.was_tried_before = true;
        rewarded_video_success_ = event.success;
        end_playback(event.success);
        mediation_.audio.on_ios_ads_event(AdAudio::Request::resume);
    } else if (event.action == "closed") {
        // A close without a successful playback is reported as a failure; after a successful one,
        // listeners hear nothing more.
        if (!rewarded_video_success_) end_playback(false);
        rewarded_video_success_ = false;
        mediation_.audio.on_ios_ads_event(AdAudio::Request::resume);
    }
}

void RewardedVideos::on_preload_answer(bool success) {
    engine().events.dispatch(rewarded_video_event, {"preload", success});
    // Has to follow accept(), which cancels the timer. Unlike an interstitial, a failed load waits
    // 3 s before the next hook is tried.
    if (!success) set_preload_timer(reload_delay);
}

void RewardedVideos::end_playback(bool success) {
    engine().events.dispatch(rewarded_video_event, {"playback_ended", success});
    set_preload_timer(reload_delay);
    banners_.set_preload_timer(banner_return_delay);
}

}  // namespace dovrana
