#include "lib_ads/adapters/networks.hpp"
#include "platform/deployment.hpp"

namespace dovrana::adapters {
namespace {

NativeValue app_key(const Occasion& occasion) {
    return occasion.deployment.text("ads.mobvista_app_key");
}

AdNetwork table() {
    return {
        .key = "mobvista",
        .event_name = "MobvistaEvent",
        .dump_label = "MOBVISTA NATIVE ADS EVENT:",
        .init = {.ids = {pid}, .calls = {{"init", {pid, app_key, gdpr_consent, gdpr_request}}}},
        .load_interstitial = {.needs = {sid}, .call = {"load_interstitial", {sid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_video = {.needs = {sid}, .call = {"load_skippable_video", {sid}}},
        .show_video = {.call = {"show_skippable_video"}},
        .load_rewarded_video = {.needs = {sid}, .call = {"load_video", {sid}}},
        .show_rewarded_video = {.if_video_ready = true,
                                .call = {.name = "show_video",
                                         .arguments = {tid, sid},
                                         .only_with = {tid, sid}}},
        .is_rewarded_video_ready = with_sid("is_video_loaded"),
    };
}

}  // namespace

std::unique_ptr<Adapter> mobvista(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
