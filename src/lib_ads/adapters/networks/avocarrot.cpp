/*
 * Describes Avocarrot as a table for the base Adapter, with routes for Android only and no
 * overrides.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

// Loads need a pid. A banner's load also passes position and size, so with neither in the hook it
// becomes load_banner(pid, "top", "small"). For an interstitial the show step asks the plug-in
// is_interstitial_ready, while a video relies on if_video_ready.
AdNetwork table() {
    return {
        .key = "avocarrot",
        .event_name = "AvocarrotEvent",
        .routes = android_only,
        .words = {.interstitial = {.displayed = "displayed"},
                  .rewarded = RewardedWords{.error = unsaid},
                  .banner = BannerWords{}},
        .init = {.calls = {{"init", {test_mode}}}},
        .load_interstitial = {.needs = {pid}, .call = {"load_interstitial", {pid}}},
        .show_interstitial = {.ready = {"is_interstitial_ready"}, .call = {"show_interstitial"}},
        .load_rewarded_video = {.needs = {pid}, .call = {"load_video", {pid}}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = Call{"is_video_ready"},
        .load_banner = {.needs = {pid}, .call = {"load_banner", {pid, yAlign, banner_size}}},
        .show_banner = {.call = {"show_banner"}},
        .hide_banner = {.call = {"hide_banner"}},
    };
}

}  // namespace

std::unique_ptr<Adapter> avocarrot(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
