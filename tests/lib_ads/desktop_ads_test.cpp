/*
 * Runs the whole mediator on a desktop build, where no network has an ad, and checks that it tries
 * the configured providers one after another. For each case the test writes a settings document
 * with one row per provider, starts a game and records the failed preloads. After a stretch of
 * game time the recorded names must equal the configured ones in order, and no interstitial may be
 * available.
 */
#include "lib_ads/lib_ads_v2.hpp"
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

class DesktopAds : public BareGameTest {};

TEST_F(DesktopAds, TheMediatorWalksPastEveryNetworkForLackOfAnAd) {
    struct Case {
        Target target;
        std::string mode;
        std::vector<std::string> providers;
    };
    const Case cases[] = {
        {Target::play,
         "config",
         {"admob", "applovin", "inmobi", "ironsource", "mytarget", "superawesome", "unityads"}},
        {Target::itunes, "config", {"adcolony", "kidoz", "mobvista", "vungle", "admob"}},
        {Target::play, "appodeal", {"appodeal", "chartboost"}},
        {Target::windows, "fyber", {"fyber", "admob"}},
    };
    // These networks have a different key in the settings row than in their events: the row says
    // "mobvista3", but the provider reported is "mobvista".
    const std::map<std::string, std::string> row_keys{{"mobvista", "mobvista3"},
                                                      {"superawesome", "superawesome2"}};

    for (const Case& c : cases) {
        std::string rows;
        int priority = 0;
        for (const std::string& key : c.providers) {
            // The third itunes provider gives {"pid": "p", "sid": "s", "p": "mobvista3", "ty":
            // "interstitial", "pr": 3}. Priorities count up from 1 in the order of the list, which
            // is the order expected back. Unityads gets another type because its adapter offers no
            // plain interstitial load.
            rows += std::string(rows.empty() ? "" : ",") + R"({"pid": "p", "sid": "s", "p": ")" +
                    (row_keys.contains(key) ? row_keys.at(key) : key) + R"(", "ty": ")" +
                    (key == "unityads" ? "interstitial_video" : "interstitial") + R"(", "pr": )" +
                    std::to_string(++priority) + "}";
        }
        write_document("lib_ads_settings.json", R"({"a": "dovrana", "h": "change_scene", "s": {")" +
                                                    name_of(c.target) + R"(": [)" + rows + "]}}");
        write_document("adid.json", R"({"adid": "known"})");
        options.target = c.target;
        // Captures the case by reference, which holds because start() follows in the same turn of
        // the loop and the next turn replaces the function.
        options.adjust = [&](Settings& settings) {
            settings.showAds = true;
            settings.ads_provider_mode = c.mode;
        };
        Context& context = start();

        // Listening before the mediator does keeps answers from inside a load in their order.
        std::vector<std::string> failed;
        game->engine.events.listen(context, interstitial_event, [&](const MediatorEvent& event) {
            EXPECT_TRUE(event.action == "preload" && !event.success) << event.provider;
            failed.push_back(event.provider);
        });
        LibAds ads(context);
        game->wait(25s);
        // The lists must match exactly, so a provider that is skipped, repeated or tried out of
        // turn fails the case.
        EXPECT_EQ(failed, c.providers);
        EXPECT_FALSE(ads.is_interstitial_available());
    }
}

}  // namespace
}  // namespace dovrana
