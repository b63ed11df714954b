#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/plays.hpp"
#include "lib_ads/lib_ads_v2.hpp"

#include <nlohmann/json.hpp>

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
/// Each round starts with `wait` and ends with `pass`, which moves the clock on by two minutes.
/// The second round finds the ads that the first preloaded.
template <class Wait, class Pass>
bool mediate(Context& context, const ProviderFactory& factory, int rounds, Wait wait, Pass pass) {
    LibAds ads(context, factory);
    ads.init();
    bool shown = false;
    for (int round = 0; round < rounds; ++round) {
        wait();
        shown = ads.show_interstitial("fuzz") || shown;
        ads.change_scene("change_scene");
        if (ads.is_video_ready("gift")) ads.show_video("gift");
        ads.show_banner(/*next=*/true);
        ads.show_panel();
        ads.preload_interstitial();
        ads.preload_video();
        pass(2min);
    }
    return shown;
}

bool run_mediator(Sandbox& sandbox, const ProviderFactory& factory) {
    Run run(sandbox);
    return mediate(
        run.context, factory, 3, [&run] { run.wait(1500ms); },
        [&sandbox](Duration time) { sandbox.system.pass(time); });
}

/// With ads that come at once. The ads are preloaded a second after the settings have come.
bool probe_mediator(Bench& bench) {
    const auto wait = [&bench] {
        bench.settle(2);
        bench.settle(11, Clock::longest_step);
    };
    return mediate(bench.context, make_obliging, 1, wait,
                   [&bench](Duration time) { bench.pass(time); });
}

/// First with the real networks, which have no ad here, and then from what that run has left.
bool run_mediator_twice(Sandbox& sandbox) {
    run_mediator(sandbox, make_provider);
    return run_mediator(sandbox, make_obliging);
}

/// `wait(time)` lets the frames of that time go by.
template <class Wait>
bool show_house_ad(Run& run, Wait wait) {
    Sandbox& sandbox = run.sandbox;
    LibAdsUtils lib_ads_utils(run.context);
    const auto provider = make_provider("tovaro", run.context, lib_ads_utils);
    const Hook hook{.pid = "7"};
    provider->init({});
    provider->perform(AdOperation::load_interstitial, hook);
    wait(1s);
    provider->perform(AdOperation::show_interstitial, hook);
    const bool shown = run.shows("bg.png");

    wait(1100ms);
    run.tap_around();
    run.back();
    sandbox.expect(!run.context.KEY_EVENT_BLOCKED && !run.shows("xpcache/"), "the ad won't close");
    return shown;
}

/// A template that an earlier ad left, which spares the request unless the creative needs a newer.
void keep_template(Sandbox& sandbox) {
    sandbox.files.documents["xpcache/tall"] =
        nlohmann::json::parse(usual_template)["template"].dump();
}

/// The images of an ad come one a frame, and then its timers have their time.
void settle_house_ad(Bench& bench, Duration time) {
    bench.settle(8);
    bench.settle(static_cast<int>(time / Clock::longest_step), Clock::longest_step);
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
    keep_template(sandbox);
    Run run(sandbox);
    return show_house_ad(run, [&run](Duration time) { run.wait(time); });
}

bool play_house_template(Sandbox& sandbox) {
    sandbox.http.bodies.emplace_back("?o=", usual_creative);
    Run run(sandbox);
    return show_house_ad(run, [&run](Duration time) { run.wait(time); });
}

bool probe_ad_settings(Bench& bench) {
    bench.sandbox.files.documents["adid.json"] = R"({"adid": "known"})";
    const bool shown = probe_mediator(bench);
    // The real networks, which have no ad here, are started from the settings that were kept.
    LibAds ads(bench.context, make_provider);
    ads.init();
    bench.settle(2);
    return shown;
}

bool probe_ad_state(Bench& bench) {
    bench.sandbox.files.documents["lib_ads_settings.json"] = usual_settings;
    probe_mediator(bench);
    return LibAdsUtils(bench.context).load_adid().has_value();
}

bool probe_house_creative(Bench& bench) {
    auto& bodies = bench.sandbox.http.bodies;
    bodies.emplace(bodies.begin(), "&tpl=", usual_template);
    keep_template(bench.sandbox);
    return show_house_ad(bench.run, [&bench](Duration time) { settle_house_ad(bench, time); });
}

bool probe_house_template(Bench& bench) {
    bench.sandbox.http.bodies.emplace_back("?o=", usual_creative);
    return show_house_ad(bench.run, [&bench](Duration time) { settle_house_ad(bench, time); });
}

}  // namespace dovrana::fuzz
