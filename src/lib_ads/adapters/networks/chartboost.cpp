/*
 * Runs Chartboost through its plug-in or the shared library, with checks in front of two steps. An
 * interstitial is shown only once isLoaded has returned true, and a rewarded video is loaded only
 * where the plug-in has the function for it. Where it has not, a "noads" event is dispatched in
 * the plug-in's place. Outside iTunes, app events are passed on to the library.
 */
#include "engine/engine.hpp"
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "chartboost",
        .event_name = "ChartboostEvent",
        .routes = {.windows = Route::library, .library_function = "Chartboost"},
        .words = {.interstitial = {.passes_info = false}},
        .init = {.ids = {pid, sid}, .reported_without_ids = false, .calls = {{"init", {pid, sid}}}},
        .load_interstitial = {.call = {"load"}, .command = {"load"}},
        .show_interstitial = {.call = {"show"}, .command = {"show"}, .announced = false},
        .load_rewarded_video = {.call = {"load_video"}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
    };
}

class Chartboost : public Adapter {
public:
    using Adapter::Adapter;

private:
    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override {
        if (operation == AdOperation::show_interstitial) {
            // With a plug-in the command returns false at once, so the plug-in's answer stands;
            // without one the library decides.
            const bool loaded = call("isLoaded") || command("isLoaded");
            debug_log("show_interstitial ", loaded);
            if (!loaded) return false;
        }
        // Holds too when no plug-in is loaded at all, as on the Windows route.
        if (operation == AdOperation::load_rewarded_video && !plugin_offers(step.call.name)) {
            report_no_video();
            return false;
        }
        return Adapter::carry_out(operation, step, occasion);
    }

    /// Nobody else would answer, and the mediator's walk has to move on.
    void report_no_video() {
        // Uses the network's own event name and provider, so that it arrives like an event from
        // the plug-in: "ChartboostEvent" from "chartboost" with the status "noads".
        engine().events.dispatch(NativeAdTopic{network.event_name},
                                 {.name = std::string(network.event_name),
                                  .provider = std::string(network.key),
                                  .type = std::string(rewarded_type),
                                  .status = "noads"});
    }

    void react(AppEvent event) override {
        if (on_itunes()) return;
        if (event == AppEvent::suspend) command("on_pause");
        if (event == AppEvent::resume) command("on_resume");
        if (event == AppEvent::exit) command("destroy");
    }
};

}  // namespace

std::unique_ptr<Adapter> chartboost(const Host& host) {
    return std::make_unique<Chartboost>(host, table());
}

}  // namespace dovrana::adapters
