#pragma once

#include "lib_ads/adapters/networks.hpp"
#include "support/bare_game.hpp"
#include "support/scripted_ad_plugins.hpp"

namespace dovrana {

inline const std::vector<std::string> all_networks{
    "adcolony",  "admob",  "applovin",   "appodeal",     "avocarrot", "chartboost",
    "fyber",     "inmobi", "ironsource", "kidoz",        "mobvista",  "mytarget",
    "onemobile", "smaato", "startapp",   "superawesome", "unityads",  "vungle"};

inline const InitParams start_ids{.pid = "P", .sid = "S", .tid = "T"};
inline const Hook usual_row{.pid = "p", .sid = "s", .tid = "t"};

/// One adapter at a time, on scripted plug-ins and with the test in the mediator's place.
/// What it does is told in one line: its analytics actions, each after a "#", then its native
/// calls, then its events, each after a ">".
class AdapterTest : public BareGameTest {
public:
    /// Starts a game, which serves every adapter made after it.
    void build_for(Target target, const std::function<void(Settings&)>& adjust = {});

    /// Makes that network's adapter, on plug-ins that have been told nothing yet.
    std::string load(const std::string& key);

    /// The same, and starts it.
    void use(const std::string& key);

    std::string init(const InitParams& init_params);
    std::string perform(AdOperation operation, const Hook& hook = usual_row);
    std::string notify(AppEvent event);

    /// Sends the network's own event.
    std::string hear(const std::string& type, const std::string& status);

    /// Has every question about a loaded ad answered so.
    void answer_with(const NativeValue& answer);

    /// Lets the native side answer, and tells what has happened since the last line.
    std::string what_happened();

    /// The adapter's own, since the last call.
    std::vector<std::string> debug_lines();

    std::shared_ptr<ScriptedAdPlugins> plugins = std::make_shared<ScriptedAdPlugins>();
    std::shared_ptr<AdPlugins> installed = plugins;
    std::optional<LibAdsUtils> lib_ads_utils;
    std::unique_ptr<adapters::Adapter> adapter;
    MediatorEvent last_event;

protected:
    void TearDown() override;

private:
    std::string key_;
    std::vector<std::string> events_;
};

std::string event_name_of(const std::string& key);

}  // namespace dovrana
