#include "lib_ads/adapters/networks/vungle.hpp"

#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

constexpr Duration check_delay = 15s;

AdNetwork table() {
    return {
        .key = "vungle",
        .event_name = "VungleEvent",
        .init = {.calls = {{.name = "init",
                            .arguments = {pid, sids, gdpr_consent, gdpr_request},
                            .only_with = {pid, sids}}}},
        .load_interstitial = {.call = with_sid("load_interstitial")},
        .show_interstitial = {.call = with_sid("show_interstitial")},
        .load_rewarded_video = {.call = with_sid("load_video")},
        .show_rewarded_video = {.ready = with_sid("is_video_loaded"),
                                .call = with_sid("show_video")},
        .is_rewarded_video_ready = with_sid("is_video_loaded"),
    };
}

}  // namespace

void Vungle::set_loaded_check_timer(bool start, std::optional<std::string_view> type,
                                    const std::optional<std::string>& placement) {
    if (!type) {
        debug_log(start ? "timer name not specified" : "cancel all check timers");
        while (!start && !check_timers_.empty()) cancel_check(check_timers_.begin()->first);
        return;
    }
    const std::string name(*type);
    cancel_check(name);
    if (!start || !placement) return;
    debug_log("start timer " + name + " " + *placement);
    check_timers_[name] = after(check_delay, [this, name, placement] { check(name, *placement); });
}

void Vungle::cancel_check(std::string type) {
    auto timer = check_timers_.extract(type);
    if (!timer) return;
    debug_log("cancel timer " + type);
    timer.mapped().cancel();
}

void Vungle::check(const std::string& type, const std::string& placement) {
    debug_log("execute timer " + type + " " + placement);
    if (!has_plugin()) return;
    if (type == rewarded_type) {
        answer(video_event, "preload", call("is_video_loaded", {placement}));
    } else if (type == interstitial_type) {
        answer(interstitial_event, "preload", call("is_interstitial_loaded", {placement}));
    }
}

void Vungle::start(const Occasion& occasion) {
    dump(occasion.init_params.sids.value_or(NativeList{}), "vungle placements");
    Adapter::start(occasion);
}

bool Vungle::carry_out(AdOperation operation, const Step& step, const Occasion& occasion) {
    const auto& placement = occasion.hook.sid;
    const bool loads_video = operation == AdOperation::load_rewarded_video;
    const bool loads = loads_video || operation == AdOperation::load_interstitial;
    if (loads && placement && has_plugin() && on_itunes()) {
        set_loaded_check_timer(true, loads_video ? rewarded_type : interstitial_type, placement);
    }
    return Adapter::carry_out(operation, step, occasion);
}

void Vungle::hear(const NativeAdEvent& event) {
    if (event.status == "loaded") set_loaded_check_timer(false, event.type);
}

void Vungle::react(AppEvent event) {
    if (event == AppEvent::exit) set_loaded_check_timer(false);
}

std::unique_ptr<Adapter> vungle(const Host& host) {
    return std::make_unique<Vungle>(host, table());
}

}  // namespace dovrana::adapters
