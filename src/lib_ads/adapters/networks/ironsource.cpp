/*
 * Describes ironSource as a table and overrides one operation, the rewarded video load. That load
 * asks is_video_loaded and uses the result at once for the log and for the answer to the request.
 * Other operations, and loads without a plug-in, go to the base class.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

// The rewarded words loaded and noads are unsaid, as carry_out logs and answers both itself.
AdNetwork table() {
    return {
        .key = "ironsource",
        .event_name = "IronsourceEvent",
        .words = {.rewarded =
                      RewardedWords{.loaded = unsaid, .noads = unsaid, .displayed = "opened"}},
        .init = {.ids = {pid},
                 .counts = Counts::first_with_ids_and_plugin,
                 .calls = {{"init", {pid, gdpr_consent, gdpr_request}}}},
        .load_interstitial = {.call = {"load_interstitial"}},
        .show_interstitial = {.ready = {"is_interstitial_loaded"},
                              .call = {"show_interstitial", {sid}}},
        .load_rewarded_video = {.call = {"is_video_loaded"}},
        .show_rewarded_video = {.ready = {"is_video_loaded"}, .call = {"show_video", {sid}}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
    };
}

/// The network keeps a rewarded video in store by itself, so a load only asks whether it has one.
class IronSource : public Adapter {
public:
    using Adapter::Adapter;

private:
    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override {
        if (operation != AdOperation::load_rewarded_video || !has_plugin()) {
            return Adapter::carry_out(operation, step, occasion);
        }
        // False covers both a missing video and a plug-in without the function, and both end as
        // "rewarded_noads".
        const bool loaded = call(step.call, occasion);
        log(loaded ? "rewarded_loaded" : "rewarded_noads");
        answer(video_event, "preload", loaded);
        // The load has been dealt with even when there is no video, so the result is true either
        // way.
        return true;
    }
};

}  // namespace

std::unique_ptr<Adapter> ironsource(const Host& host) {
    return std::make_unique<IronSource>(host, table());
}

}  // namespace dovrana::adapters
