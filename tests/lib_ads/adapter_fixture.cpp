/*
 * Runs one network adapter against plug-ins and condenses what it does into a line of text that
 * tests can compare. build_for() starts a game and listens to the mediator's topics, load() makes
 * an adapter in that game, and use() also initialises it. The helpers that act on the adapter end
 * in what_happened(), which delivers waiting native events and then drains reports, calls and
 * mediator events. The current key ties these together: it selects event names, scripted answers
 * and the prefixes that are cut from the line.
 */
#include "adapter_fixture.hpp"

#include "platform/ascii.hpp"

#include <algorithm>

namespace dovrana {

// Keys are lower case, so names with inner capitals are looked up: "inmobi" becomes "InMobiEvent",
// while "admob" just gets a capital and becomes "AdmobEvent". The key must not be empty, or
// substr(1) throws.
std::string event_name_of(const std::string& key) {
    for (const std::string name : {"AdColony", "InMobi", "MyTarget", "StartApp", "UnityAds"}) {
        if (ascii::lower(name) == key) return name + "Event";
    }
    return ascii::upper(key.substr(0, 1)) + key.substr(1) + "Event";
}

void AdapterTest::build_for(Target target, const std::function<void(Settings&)>& adjust) {
    options.target = target;
    options.host.plugins.ads = installed;
    options.host.deployment = R"({"ads": {"inmobi_account_id": "account", "mobvista_app_key": "key",
                                          "test_devices": {"play": ["A", "B"], "itunes": ["c"]}}})";
    // Copies the caller's function because options keeps this one after the call returns. It runs
    // last and can therefore override the settings made here.
    options.adjust = [adjust](Settings& settings) {
        settings.showAds = settings.google_analytics = true;
        settings.google_firebase = false;
        settings.gaId = "id";
        if (adjust) adjust(settings);
    };
    Context& context = start();
    context.utils.init_google_analytics();
    // Drops the reports of the start, so that the first line of a test begins with the adapter's
    // own.
    take_reports();
    lib_ads_utils.emplace(context).gdpr_request = true;  // to tell it from the consent

    for (const auto topic : {interstitial_event, video_event, banner_event, panel_event}) {
        // The topic's name is cut at its first underscore, and info and data follow without a
        // separator, as in ">interstitial.preload(info)". The provider is compared with the key at
        // the time of the event, so an event from another network fails the test.
        game->engine.events.listen(context, topic, [this, topic](const MediatorEvent& event) {
            EXPECT_EQ(event.provider, key_);
            std::string line = ">" + std::string(topic.name.substr(0, topic.name.find('_')));
            line += "." + event.action + (event.success ? "+" : "");
            events_.push_back(line + event.info.value_or("") + event.data.value_or(""));
            last_event = event;
        });
    }
}

std::string AdapterTest::load(const std::string& key) {
    if (!game) build_for(Target::play);
    // Set before the adapter is made, because the listeners and what_happened() judge by it
    // anything that its construction causes.
    key_ = key;
    plugins->has_library = false;
    plugins->results.clear();
    adapter = adapters::make_adapter(key, {game->context, *lib_ads_utils});
    return what_happened();
}

void AdapterTest::use(const std::string& key) {
    load(key);
    init(start_ids);
    // Discards the output of the start, so that tests of debug output see just what follows.
    take_printed();
}

std::string AdapterTest::init(const InitParams& init_params) {
    adapter->init(init_params);
    return what_happened();
}

std::string AdapterTest::perform(AdOperation operation, const Hook& hook) {
    adapter->perform(operation, hook);
    return what_happened();
}

std::string AdapterTest::notify(AppEvent event) {
    adapter->onSystemEvent(event);
    return what_happened();
}

// Appodeal's events go to a listener and carry neither name nor sender; the others are sent as
// named events. The fixed info and data texts make it visible which of them an adapter passes on.
std::string AdapterTest::hear(const std::string& type, const std::string& status) {
    if (key_ == "appodeal") {
        plugins->send_to_listener({"", "", type, status, "(info)", "(data)"});
    } else {
        plugins->send({event_name_of(key_), key_, type, status, "(info)", "(data)"});
    }
    return what_happened();
}

// Call it after load() or use(): the answers are stored under the current key, and load() clears
// them.
void AdapterTest::answer_with(const NativeValue& answer) {
    for (const char* question :
         {"isLoaded", "is_interstitial_loaded", "is_interstitial_ready", "is_cached",
          "is_skippable_video_loaded", "is_video_loaded", "is_video_ready"}) {
        plugins->results[key_ + "." + question] = answer;
    }
    plugins->results["tovaroLib.Admob"] = plugins->results["tovaroLib.Chartboost"] = answer;
}

std::string AdapterTest::what_happened() {
    // Delivery comes first, since the handlers add to the reports, calls and events collected
    // below. The line groups these by kind, so it does not show their order across kinds.
    for (const NativeAdEvent& event : installed->poll()) {
        game->engine.events.dispatch(NativeAdTopic{event.name}, event);
    }
    std::string line;
    const auto add = [&](const std::string& piece) { line += (line.empty() ? "" : " ") + piece; };

    const std::string before = "google.logEvent(ads_" + key_ + ", ";
    for (const std::string& report : take_reports()) {
        const bool own = report.starts_with(before);
        // Cuts the prefix and the ending: "google.logEvent(ads_admob, interstitial_load, nil)"
        // becomes "#interstitial_load". Reports of another form stay whole and so stand out in a
        // comparison.
        add(own ? "#" + report.substr(before.size(), report.rfind(", nil)") - before.size())
                : report);
    }
    for (std::string call : plugins->take_calls()) {
        std::replace(call.begin(), call.end(), '"', '\'');
        // Calls to the network's own plug-in lose everything up to the first dot. A call to a
        // different one keeps its full name and would break the expected line.
        const bool own = call.starts_with(key_ + ".") || call.starts_with("tovaroLib.");
        add(own ? call.substr(call.find('.') + 1) : call);
    }
    for (const std::string& event : std::exchange(events_, {})) add(event);
    return line;
}

std::vector<std::string> AdapterTest::debug_lines() {
    std::vector<std::string> lines;
    for (const std::string& line : take_printed()) {
        // Skips output from elsewhere, which take_printed() has nevertheless removed.
        if (!line.starts_with("LIB_ADS_" + ascii::upper(key_) + " (")) continue;
        lines.push_back(line.substr(line.find("): ") + 3));
    }
    return lines;
}

void AdapterTest::TearDown() {
    // The adapter was made with the game's context, so it goes before the base class takes the
    // game down.
    adapter.reset();
    BareGameTest::TearDown();
}

}  // namespace dovrana
