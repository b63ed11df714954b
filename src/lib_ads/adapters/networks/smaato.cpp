#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "smaato",
        .event_name = "SmaatoEvent",
        .routes = android_only,
        .words = {.banner = BannerWords{}},
        .init = {.ids = {pid}, .counts = Counts::first_with_ids, .calls = {{"init", {pid}}}},
        .load_interstitial = {.needs = {pid, sid}, .call = {"load_interstitial", {pid, sid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_video = {.needs = {pid, sid}, .call = {"load_skippable_video", {pid, sid}}},
        .show_video = {.call = {"show_skippable_video"}},
        .load_rewarded_video = {.needs = {pid, sid}, .call = {"load_video", {pid, sid}}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = remembered,
        .load_banner = {.needs = {pid, sid},
                        .call = {"load_banner", {pid, sid, yAlign, banner_size}}},
        .show_banner = {.call = {"show_banner"}},
        .hide_banner = {.call = {"hide_banner"}},
    };
}

}  // namespace

std::unique_ptr<Adapter> smaato(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
