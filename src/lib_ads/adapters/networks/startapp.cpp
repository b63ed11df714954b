#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "startapp",
        .event_name = "StartAppEvent",
        .routes = android_only,
        .words = {.banner = BannerWords{}},
        .init = {.ids = {pid}, .calls = {{"init", {pid}}}},
        .load_interstitial = {.call = {"load_interstitial"}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.call = {"load_video"}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
        .load_banner = {.call = {"load_banner", {yAlign}}},
        .show_banner = {.call = {"show_banner"}},
        .hide_banner = {.call = {"hide_banner"}},
    };
}

}  // namespace

std::unique_ptr<Adapter> startapp(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
