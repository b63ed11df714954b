/*
 * Runs InMobi through its plug-in, with the ads described by a table and the start done by hand.
 * start replaces the base version rather than extending it, because init needs a text from the
 * deployment that no shared source supplies. The consent request goes out as a number there, not
 * as the flag.
 */
#include "lib_ads/adapters/networks.hpp"
#include "platform/deployment.hpp"

namespace dovrana::adapters {
namespace {

AdNetwork table() {
    return {
        .key = "inmobi",
        .event_name = "InMobiEvent",
        .words = {.banner = BannerWords{}},
        .load_interstitial = {.needs = {pid}, .call = {"load_interstitial", {pid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.needs = {pid}, .call = {"load_video", {pid}}},
        .show_rewarded_video = {.if_video_ready = true, .call = {"show_video"}},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
        .load_banner = {.needs = {pid},
                        .call = {"load_banner", {pid, yAlign}},
                        .may_be_missing = true},
        .show_banner = {.call = {"show_banner"}, .may_be_missing = true},
        .hide_banner = {.call = {"hide_banner"}, .may_be_missing = true},
    };
}

class InMobi : public Adapter {
public:
    using Adapter::Adapter;

private:
    void start(const Occasion& occasion) override {
        // Without a plug-in there is nobody to start, so not even the debug line is written.
        if (!has_plugin()) return;
        // True becomes 1, and the debug line then reads "gdpr: 1".
        const int request = occasion.lib_ads_utils.gdpr_request ? 1 : 0;
        debug_log("gdpr: " + std::to_string(request));
        call("init",
             {occasion.deployment.text("ads.inmobi_account_id"), gdpr_consent(occasion), request});
    }
};

}  // namespace

std::unique_ptr<Adapter> inmobi(const Host& host) {
    return std::make_unique<InMobi>(host, table());
}

}  // namespace dovrana::adapters
