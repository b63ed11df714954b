/*
 * Describes AdColony as a table of steps and adds what the table cannot say: turning zone ids into
 * a list, and sending the test mode at the right time. start dumps the zones, runs the base start,
 * and then sends the test mode unless on iTunes. The success event of init sends it too, and on
 * iTunes that is the only time it goes out.
 */
#include "lib_ads/adapters/networks.hpp"
#include "toolkit/strings.hpp"

namespace dovrana::adapters {
namespace {

NativeValue zones(const Occasion& occasion) {
    const InitParams& ids = occasion.init_params;
    if (ids.sids) return *ids.sids;
    // A single sid may hold several zones: "z1,,z2" gives z1 and z2, and no sid gives an empty
    // list.
    NativeList pieces = split(ids.sid.value_or(""), ",");
    std::erase(pieces, "");
    return pieces;
}

// The ids use sids and not zones, because zones returns a list even when nothing was given and so
// could never count as missing.
AdNetwork table() {
    return {
        .key = "adcolony",
        .event_name = "AdColonyEvent",
        .init = {.ids = {pid, sids}, .calls = {{"init", {pid, zones, gdpr_consent, gdpr_request}}}},
        .load_interstitial = {.needs = {sid}, .call = {"load_interstitial", {sid, pid}}},
        .show_interstitial = {.call = {"show_interstitial"}},
        .load_rewarded_video = {.needs = {sid}, .call = {"load_video", {sid, pid}}},
        .show_rewarded_video = {.ready = {"is_video_loaded"}, .call = with_sid("show_video")},
        .is_rewarded_video_ready = Call{"is_video_loaded"},
    };
}

class AdColony : public Adapter {
public:
    using Adapter::Adapter;

private:
    void start(const Occasion& occasion) override {
        if (!occasion.init_params.sids) debug_log("Convert zones to table");
        dump(std::get<NativeList>(zones(occasion)), "adcolony zones");
        Adapter::start(occasion);
        if (!on_itunes()) set_test_mode();
    }

    void hear(const NativeAdEvent& event) override {
        if (event.type == "init" && event.status == "success") set_test_mode();
    }

    void set_test_mode() { call("set_test_mode", {settings().ads_test_mode}); }
};

}  // namespace

std::unique_ptr<Adapter> adcolony(const Host& host) {
    return std::make_unique<AdColony>(host, table());
}

}  // namespace dovrana::adapters
