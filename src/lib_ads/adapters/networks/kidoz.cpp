/*
 * Describes Kidoz as a table and changes only what carry_out returns. The table holds the
 * plug-in's own words for its events, such as "reward" for a finished video, and lists both pid
 * and sid as ids for the start. Operations run through the base class, and their result is then
 * replaced by whether a plug-in is there.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {
namespace {

// Loads and shows take no arguments, so pid and sid reach the plug-in only through init. The show
// step for a video asks is_video_loaded first, whereas the one for an interstitial has no such
// question.
AdNetwork table() {
    return {
        .key = "kidoz",
        .event_name = "KidozEvent",
        .checks_sender = false,
        .takes_system_events = false,
        .words = {.interstitial = {.noads = "failed",
                                   .displayed = "displayed",
                                   .clicked = unsaid,
                                   .passes_info = false},
                  .rewarded = RewardedWords{.noads = "failed",
                                            .displayed = "displayed",
                                            .finished = "reward",
                                            .error = unsaid,
                                            .aborted = unsaid,
                                            .closed = "closed",
                                            .clicked = unsaid},
                  // We never ask for these two, but the plug-in may report them.
                  .banner = BannerWords{.noads = "failed", .clicked = unsaid},
                  .panel = PanelWords{"loaded", "failed", "displayed", "closed"}},
        .init = {.ids = {pid, sid}, .reported_without_ids = false, .calls = {{"init", {pid, sid}}}},
        .load_interstitial = {.call = {"load_interstitial"}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.call = {"load_video"}},
        .show_rewarded_video = {.ready = {"is_video_loaded"}, .call = {"show_video"}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
    };
}

class Kidoz : public Adapter {
public:
    using Adapter::Adapter;

private:
    /// With a plug-in it answers true, even for a video that was not ready.
    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override {
        // The step still runs in full and only its result is dropped, so a caller cannot tell from
        // the return value whether a video was refused.
        Adapter::carry_out(operation, step, occasion);
        return has_plugin();
    }
};

}  // namespace

std::unique_ptr<Adapter> kidoz(const Host& host) {
    return std::make_unique<Kidoz>(host, table());
}

}  // namespace dovrana::adapters
