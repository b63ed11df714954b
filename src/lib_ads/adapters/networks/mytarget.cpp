#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "mytarget",
        .event_name = "MyTargetEvent",
        .words = {.banner = BannerWords{}},
        .init = {.calls = {{"init", {gdpr_consent, gdpr_request}}}},
        .load_interstitial = {.needs = {sid}, .call = {"load_interstitial", {sid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.needs = {sid}, .call = {"load_video", {sid}}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = remembered,
        .load_banner = {.needs = {sid},
                        .call = {"load_banner", {sid, yAlign}},
                        .may_be_missing = true},
        .show_banner = {.call = {"show_banner"}, .may_be_missing = true},
        .hide_banner = {.call = {"hide_banner"}, .may_be_missing = true},
    };
}

}  // namespace

std::unique_ptr<Adapter> mytarget(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
