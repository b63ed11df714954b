#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

NativeValue parental_gate(const Occasion& occasion) {
    return occasion.settings.parental_gate ? NativeValue(true) : NativeValue();
}

AdNetwork table() {
    return {
        .key = "superawesome",
        .event_name = "SuperawesomeEvent",
        .takes_system_events = false,
        .words = {.interstitial = {.displayed = "displayed"},
                  .rewarded = RewardedWords{.aborted = unsaid}},
        .init = {.calls = {{"init"},
                           {"set_test_mode", {test_mode}},
                           {.name = "set_parental_gate_mode",
                            .arguments = {parental_gate},
                            .only_with = {parental_gate}}}},
        .load_interstitial = {.needs = {pid}, .call = {"load_interstitial", {pid}}},
        .show_interstitial = {.needs = {pid}, .call = {"show_interstitial", {pid}}},
        .load_video = {.needs = {pid},
                       .call = {"load_skippable_video", {pid}},
                       .reported_as = "interstitial_load"},
        .show_video = {.needs = {pid},
                       .call = {"show_skippable_video", {pid}},
                       .reported_as = "interstitial_show"},
        .load_rewarded_video = {.needs = {pid}, .call = {"load_video", {pid}}},
        .show_rewarded_video = {.needs = {pid},
                                .ready = {"is_video_loaded", {pid}},
                                .call = {"show_video", {pid}},
                                .refusal = {"Rewarded not ready ", pid}},
        .is_rewarded_video_ready =
            Call{.name = "is_video_loaded", .arguments = {pid}, .only_with = {pid}},
    };
}

}  // namespace

std::unique_ptr<Adapter> superawesome(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
