#include "fuzz/readers/plays.hpp"
#include "lib_ads/lib_ads_v2.hpp"

namespace dovrana::fuzz {
namespace {

constexpr const char* usual_settings = R"({"a": "dovrana", "h": "change_scene", "uh": 12, "s": {
    "play": [{"p": "tovaro", "pid": "7", "pr": 1, "ty": "interstitial"},
             {"p": "admob", "pid": "8", "pr": 1, "ty": "rewarded_video",
              "gift": {"shows_per_day": 9, "shows_per_hour": 2}}]}})";

constexpr const char* usual_creative = R"({"success": true, "assets": {
    "template": "tall", "tpl_version": 2, "url": "https://store.example/a",
    "assets": {"bg": "ads.example/bg.png", "icon": "ads.example/icon.png"},
    "rating_show": true, "rating_value": 4.4, "users_show": true, "users_value": 1234567}})";

constexpr const char* usual_template = R"({"success": true, "template": {"version": 2, "layout": {
    "items": [{"asset": "bg", "touch_id": "action"}, {"type": "rating"}]}}})";

/// Has every ad that it is asked for, and says so from inside the call. Its ads close at once.
class ObligingProvider : public ProviderLibrary {
public:
    ObligingProvider(std::string_view key, Context& context) : key_(key), context_(context) {}

    void init(const InitParams&) override {}
    bool offers(AdOperation) const override { return true; }
    bool is_rewarded_video_ready(const Hook&) override { return true; }

    void perform(AdOperation operation, const Hook&) override {
        using enum AdOperation;
        const auto is = [operation](auto... kinds) { return ((operation == kinds) || ...); };
        if (is(load_interstitial, load_video)) tell(interstitial_event, "preload");
        if (is(show_interstitial, show_video)) {
            tell(interstitial_event, "displayed");
            tell(interstitial_event, "closed");
        }
        if (is(load_rewarded_video)) tell(video_event, "preload");
        if (is(show_rewarded_video)) tell(video_event, "playback_ended");
        if (is(load_banner)) tell(banner_event, "show");
        if (is(load_panel)) tell(panel_event, "preload");
    }

private:
    void tell(Topic<MediatorEvent> topic, const char* action) {
        context_.engine().events.dispatch(topic, {key_, action, /*success=*/true});
    }

    std::string key_;
    Context& context_;
};

std::unique_ptr<ProviderLibrary> make_obliging(std::string_view key, Context& context,
                                               LibAdsUtils&) {
    return std::make_unique<ObligingProvider>(key, context);
}

/// Whether an interstitial was shown for the hook "fuzz", which only an input can allow.
bool run_mediator(Sandbox& sandbox, const ProviderFactory& factory) {
    Run run(sandbox);
    LibAds ads(run.context, factory);
    ads.init();
    bool shown = false;
    for (int round = 0; round < 3; ++round) {
        run.wait(1500ms);
        shown = ads.show_interstitial("fuzz") || shown;
        ads.change_scene("change_scene");
        if (ads.is_video_ready("gift")) ads.show_video("gift");
        ads.show_banner(/*next=*/true);
        ads.show_panel();
        ads.preload_interstitial();
        ads.preload_video();
        sandbox.system.pass(2min);
    }
    return shown;
}

/// First with the real networks, which have no ad here, and then from what that run has left.
bool run_mediator_twice(Sandbox& sandbox) {
    run_mediator(sandbox, make_provider);
    return run_mediator(sandbox, make_obliging);
}

bool show_house_ad(Sandbox& sandbox) {
    Run run(sandbox);
    LibAdsUtils lib_ads_utils(run.context);
    const auto provider = make_provider("tovaro", run.context, lib_ads_utils);
    const Hook hook{.pid = "7"};
    provider->init({});
    provider->perform(AdOperation::load_interstitial, hook);
    run.wait(1s);
    provider->perform(AdOperation::show_interstitial, hook);
    const bool shown = run.shows("bg.png");

    run.wait(1100ms);
    run.tap_around();
    run.back();
    sandbox.expect(!run.context.KEY_EVENT_BLOCKED && !run.shows("xpcache/"), "the ad won't close");
    return shown;
}

}  // namespace

bool play_ad_settings(Sandbox& sandbox) {
    sandbox.files.documents["adid.json"] = R"({"adid": "known"})";
    return run_mediator_twice(sandbox);
}

bool play_ad_state(Sandbox& sandbox) {
    sandbox.files.documents["lib_ads_settings.json"] = usual_settings;
    run_mediator_twice(sandbox);
    Run run(sandbox);
    return LibAdsUtils(run.context).load_adid().has_value();
}

bool play_house_creative(Sandbox& sandbox) {
    auto& bodies = sandbox.http.bodies;
    bodies.emplace(bodies.begin(), "&tpl=", usual_template);
    return show_house_ad(sandbox);
}

bool play_house_template(Sandbox& sandbox) {
    sandbox.http.bodies.emplace_back("?o=", usual_creative);
    return show_house_ad(sandbox);
}

}  // namespace dovrana::fuzz
