/*
 * Describes AppLovin as a table alone, since the base Adapter needs no overrides for it.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

// The loads name no needs, so a hook without a sid still leads to a call, with an empty value in
// its place. The show step for a video asks is_video_loaded first and has a refusal text for a no.
AdNetwork table() {
    return {
        .key = "applovin",
        .event_name = "ApplovinEvent",
        .takes_system_events = false,
        .words = {.interstitial = {.displayed = "displayed"},
                  .rewarded = RewardedWords{.aborted = unsaid}},
        .init = {.calls = {{"init", {gdpr_consent, gdpr_request}}, {"set_test_mode", {test_mode}}}},
        .load_interstitial = {.call = {"load_interstitial", {sid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.call = {"load_video", {sid}}},
        .show_rewarded_video = {.ready = {"is_video_loaded"},
                                .call = {"show_video"},
                                .refusal = {"Rewarded not ready"}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
    };
}

}  // namespace

std::unique_ptr<Adapter> applovin(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
