#pragma once

#include "lib_ads/lib_ads_v2.hpp"
#include "support/bare_game.hpp"
#include "support/scripted_ad_plugins.hpp"

namespace dovrana {

using Lines = std::vector<std::string>;

/// A row of the ad settings, whose `pid` names it in the calls. `more` is further JSON members,
/// which win over the usual ones.
std::string row(const std::string& pid, const std::string& provider, const std::string& more = "");
std::string document(const Lines& rows, const std::string& more = "",
                     const std::string& store = "play");

/// The real mediator over providers that only take notes.
class MediatorTest : public BareGameTest {
public:
    MediatorTest();

    std::shared_ptr<ScriptedAdPlugins> plugins = std::make_shared<ScriptedAdPlugins>();
    LibAds* ads = nullptr;

    Lines calls;  // such as "load_interstitial A"
    std::map<std::string, InitParams> started;
    std::map<std::string, Hook> hooks_seen;  // by `pid`
    std::set<AdOperation> lacking;
    std::set<std::string> broken;  // providers whose `init` throws
    bool has_video = true;
    bool shows_nothing = false;  // an interstitial's show is answered with "closed" at once

    /// What a load is answered with from inside the call. Nothing leaves it open.
    std::function<std::optional<bool>(const Hook&)> answer;

    /// Starts a run with that document in the cache, and goes on until it is applied.
    void start_with(const std::string& cached);

    /// The same, until just after the first interstitial has been asked for.
    void start_walking(const Lines& rows);

    void send(Topic<MediatorEvent> topic, std::string provider, std::string action,
              bool success = false);
    Lines take_calls() { return std::exchange(calls, {}); }

    /// The calls of the next so many seconds.
    Lines calls_within(Duration time);
};

}  // namespace dovrana
