/*
 * Describes Fyber for two routes, with the library serving iOS and Windows. Steps that have the
 * same name on both are built by one helper, and the call or the command goes out according to
 * what was loaded. When the app exits, the banner is destroyed.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

Step on_both_routes(std::string_view name) {
    // Neither has arguments or conditions, so "load_video" gives a call and a command of just that
    // name.
    return {.call = {name}, .command = {name}};
}

// Loading a banner cannot use on_both_routes, because the plug-in's function is load_banner and
// the library's command create_banner. The dump label replaces the default, which would be "FYBER
// ADS EVENT:".
AdNetwork table() {
    return {
        .key = "fyber",
        .event_name = "FyberEvent",
        .dump_label = "FYBER NATIVE ADS EVENT:",
        .routes = {.ios = Route::library, .windows = Route::library, .library_function = "Fyber"},
        .words = {.interstitial = {.displayed = "displayed",
                                   .closed = "show_interstitial_closed",
                                   .error = "show_interstitial_error",
                                   .clicked = "show_interstitial_clicked"},
                  .rewarded = RewardedWords{.clicked = unsaid},
                  .banner = BannerWords{}},
        .init = {.ids = {pid, sid},
                 .reported_without_ids = false,
                 .calls = {{"init", {pid, sid}}},
                 .command = {"init", {pid, sid}}},
        .load_interstitial = on_both_routes("load_interstitial"),
        .show_interstitial = on_both_routes("show_interstitial"),
        .load_rewarded_video = on_both_routes("load_video"),
        .show_rewarded_video = on_both_routes("show_video"),
        .is_rewarded_video_ready = remembered,
        .load_banner = {.call = {"load_banner", {yAlign, orientation}},
                        .command = {"create_banner", {yAlign, orientation}}},
        .show_banner = on_both_routes("show_banner"),
        .hide_banner = on_both_routes("hide_banner"),
        .destroy_banner = {.call = {"destroy_banner"},
                           .command = {"destroy_banner"},
                           .announced_as = "destroy_fyber_banner"},
    };
}

class Fyber : public Adapter {
public:
    using Adapter::Adapter;

private:
    void react(AppEvent event) override {
        // There is no hook at exit, so an empty one is passed; the destroy_banner step takes no
        // arguments from it.
        if (event == AppEvent::exit) perform(AdOperation::destroy_banner, {});
    }
};

}  // namespace

std::unique_ptr<Adapter> fyber(const Host& host) {
    return std::make_unique<Fyber>(host, table());
}

}  // namespace dovrana::adapters
