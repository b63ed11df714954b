/*
 * Runs Appodeal through its public plug-in, where one set of functions serves the ad types and the
 * type is an argument. start builds the options and passes them to init with a listener that
 * brings the plug-in's events to on_adsRequest. Each load only asks is_cached and answers at once,
 * and a banner that is cached is shown as part of its load. Shows and hides go through the base
 * class with the steps of the table.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

NativeValue position(const Occasion& occasion) {
    // yAlign yields a string in every case, so std::get cannot throw here; with none in the hook
    // the result is {"yAlign": "top"}.
    return NativeOptions{{"yAlign", std::get<std::string>(yAlign(occasion))}};
}

Call is_cached(std::string_view type) {
    return {"is_cached", {type}};
}

// Only the types that init_params asks for are named: with banner and rewarded_video set the list
// is banner_type, rewarded_type, in that order.
NativeList ad_types(const InitParams& init_params) {
    NativeList types;
    if (init_params.banner) types.emplace_back(banner_type);
    if (init_params.interstitial) types.emplace_back(interstitial_type);
    if (init_params.rewarded_video) types.emplace_back(rewarded_type);
    return types;
}

AdNetwork table() {
    return {
        .key = "appodeal",
        .checks_sender = false,
        .takes_system_events = false,
        .routes = {.public_plugin = "plugin.appodeal"},
        .words = {.interstitial = {.noads = "failed", .displayed = "displayed"},
                  .rewarded = RewardedWords{.noads = "failed",
                                            .displayed = "playbackBegan",
                                            .finished = "playbackEnded",
                                            .error = unsaid,
                                            .aborted = unsaid,
                                            .passes_data = true},
                  .banner = BannerWords{.noads = "failed"},
                  .answer_loads = false},
        .init = {.ids = {pid}, .reported_without_ids = false},
        .load_interstitial = {.call = is_cached(interstitial_type)},
        .show_interstitial = {.ready = is_cached(interstitial_type),
                              .call = {"show", {interstitial_type}},
                              .refusal = {"interstitial not available"}},
        .load_rewarded_video = {.call = is_cached(rewarded_type)},
        .show_rewarded_video = {.ready = is_cached(rewarded_type),
                                .call = {"show", {rewarded_type}},
                                .refusal = {"rewardedVideo not available"}},
        .is_rewarded_video_ready = is_cached(rewarded_type),
        .load_banner = {.call = {"is_cached", {banner_type, position}}},
        .show_banner = {.ready = is_cached(banner_type),
                        .call = {"show", {banner_type, position}},
                        .refusal = {"banner not available - show"}},
        .hide_banner = {.call = {"hide", {banner_type}}},
    };
}

/// The plug-in fetches its ads by itself, so a load is answered at once from what it has cached.
class Appodeal : public Adapter {
public:
    using Adapter::Adapter;

private:
    void start(const Occasion& occasion) override {
        // pid is read without a test, so start must not be reached without one; the table lists it
        // under ids.
        NativeOptions options{{"app_key", *occasion.init_params.pid},
                              {"test_mode", settings().ads_test_mode},
                              {"auto_cache", true}};
        const NativeList types = ad_types(occasion.init_params);
        // With no types the key is left out instead of sending an empty list.
        if (!types.empty()) options["ad_types"] = types;
        dump(types, "supported ad types:");

        // The plug-in keeps the listener, and may do so for longer than we live.
        const NativeListener listener = [self =
                                             Handle<Appodeal>(*this)](const NativeAdEvent& event) {
            if (self) self->on_adsRequest(event);
        };
        call("init", {listener, options});
    }

    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override {
        if (operation == AdOperation::load_interstitial) {
            answer(interstitial_event, "preload", call(step.call, occasion));
        } else if (operation == AdOperation::load_rewarded_video) {
            answer(video_event, "preload", call(step.call, occasion));
        } else if (operation == AdOperation::load_banner) {
            const bool cached = call(step.call, occasion);
            // Shown before the load is answered, and with the same hook, so the position carries
            // over.
            if (cached) perform(AdOperation::show_banner, occasion.hook);
            if (!cached) debug_log("banner not available - load");
            // The answer says "show" and not "preload", because a cached banner has already been
            // sent to the screen by now.
            answer(banner_event, "show", cached);
        } else {
            return Adapter::carry_out(operation, step, occasion);
        }
        // An ad that was not cached has been answered already, so this only tells whether there
        // was a plug-in.
        return has_plugin();
    }
};

}  // namespace

std::unique_ptr<Adapter> appodeal(const Host& host) {
    return std::make_unique<Appodeal>(host, table());
}

}  // namespace dovrana::adapters
