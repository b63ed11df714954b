#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "unityads",
        .event_name = "UnityAdsEvent",
        .dump_label = "UNITY ADS EVENT:",
        .takes_system_events = false,
        .words = {.interstitial = {.displayed = "displayed",
                                   .closed = "finished",
                                   .clicked = unsaid,
                                   .passes_info = false},
                  .rewarded = RewardedWords{.error = unsaid, .clicked = unsaid}},
        .init = {.ids = {pid},
                 .counts = Counts::first_with_ids,
                 .reported_without_ids = false,
                 .listens_without_plugin = false,
                 .calls = {{"init", {pid, test_mode, gdpr_consent, gdpr_request}}}},
        .load_video = {.call = with_sid("load_skippable_video"),
                       .reported_as = "interstitial_load"},
        .show_video = {.ready = with_sid("is_skippable_video_loaded"),
                       .call = with_sid("show_skippable_video"),
                       .reported_as = "interstitial_show"},
        .load_rewarded_video = {.call = with_sid("load_video")},
        .show_rewarded_video = {.ready = with_sid("is_video_loaded"),
                                .call = with_sid("show_video")},
        .is_rewarded_video_ready = with_sid("is_video_loaded"),
    };
}

class UnityAds : public Adapter {
public:
    using Adapter::Adapter;

private:
    void hear(const NativeAdEvent& event) override {
        if (event.type == interstitial_type || event.type == rewarded_type) return;
        debug_log("placement type not set yet: neither load nor show has been called");
    }
};

}  // namespace

std::unique_ptr<Adapter> unityads(const Host& host) {
    return std::make_unique<UnityAds>(host, table());
}

}  // namespace dovrana::adapters
