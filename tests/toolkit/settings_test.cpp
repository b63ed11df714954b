/*
 * Checks the settings a build derives from its target store, its debug flag and the system it runs
 * on. Each case changes the options, starts a game and reads tovaro_settings from the new context.
 */
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

using namespace testing;

using BuildSettings = BareGameTest;

TEST_F(BuildSettings, FollowFromTheStore) {
    // The fields are matched by position against the FieldsAre list below, so a field added,
    // removed or moved here needs the same change there.
    const struct Store {
        std::string target;
        bool ads, firebase, banners_disabled, gate;
        int rate_delay;
        std::string provider_mode, crosspromo, review_page;
    } stores[] = {
        {"play", true, true, true, false, 600, "config", "v2",
         "https://play.store.example/store/apps/details?id=com.tovaro.dovrana"},
        {"amazon", false, false, true, false, 600, "", "",
         "https://amazon.store.example/gp/mas/dl/android?p=com.tovaro.dovrana"},
        {"itunes", false, false, true, true, 3600, "", "",
         "https://apps.store.example/app/dovrana"},
        {"windows", false, true, false, false, 600, "", "", ""},
    };
    for (const auto& store : stores) {
        options.target = target_named(store.target).value();
        const Settings& s = start().tovaro_settings;
        EXPECT_THAT(store, FieldsAre(name_of(s.targetPlatform), s.showAds, s.google_firebase,
                                     s.banners_disabled, s.parental_gate, s.rate_after_first_run,
                                     s.ads_provider_mode, s.crosspromo_version, s.ReviewURL))
            << store.target;
        // The offset is present and 0 for every store, with or without ads; an empty one would not
        // compare equal.
        EXPECT_EQ(s.ads_offset, 0);
    }
    // An unknown store name gives no target rather than a default one.
    EXPECT_FALSE(target_named("nook"));
}

TEST_F(BuildSettings, UsePlainHttpOnlyOnAndroidLevel19) {
    const auto scheme = [this](Target target, int level) {
        options.target = target;
        // The API level reaches the game as JSON describing the system, so it must be in place
        // before the start.
        options.host.deployment =
            R"({"system": {"android_api_level": )" + std::to_string(level) + "}}";
        return start().tovaro_settings.network_mode;
    };
    EXPECT_EQ(scheme(Target::play, 18), "https://");
    // Only level 19 itself differs; 18 and 20 guard both sides of it. The last case shows that the
    // same number has no effect on a target other than Android.
    EXPECT_EQ(scheme(Target::play, 19), "http://");
    EXPECT_EQ(scheme(Target::play, 20), "https://");
    EXPECT_EQ(scheme(Target::itunes, 19), "https://");
}

TEST_F(BuildSettings, OfADebugBuildAskForTestAdsAndNothingElse) {
    EXPECT_FALSE(start().tovaro_settings.ads_test_mode);
    options.debug = true;
    // Read from a second start, because the debug flag was set after the first. The on-screen
    // display and simulated ads must stay off, as they have switches of their own.
    const Settings& settings = start().tovaro_settings;
    EXPECT_TRUE(settings.ads_test_mode);
    EXPECT_FALSE(settings.debug_osd || settings.simulateAds);
}

}  // namespace
}  // namespace dovrana
