#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "onemobile",
        .event_name = "OnemobileEvent",
        .routes = android_only,
        .words = {.rewarded = std::nullopt, .banner = BannerWords{}},
        .init = {.ids = {pid}, .counts = Counts::first_with_ids, .calls = {{"init", {pid}}}},
        .load_interstitial = {.needs = {pid, sid}, .call = {"load_interstitial", {pid, sid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_banner = {.needs = {pid, sid},
                        .call = {"load_banner", {pid, sid, yAlign, banner_size}}},
        .show_banner = {.call = {"show_banner"}},
        .hide_banner = {.call = {"hide_banner"}},
    };
}

}  // namespace

std::unique_ptr<Adapter> onemobile(const Host& host) {
    return std::make_unique<Adapter>(host, table());
}

}  // namespace dovrana::adapters
