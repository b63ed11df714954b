/*
 * Checks which analytics services start for a build and what each of them receives. Calls go
 * through Utils, and the recorded reports are read back with take_reports(), which also empties
 * the record. That is why several tests call it once right after the start, to drop the reports of
 * the start itself. Targets without ads and the simulator must send nothing, though the simulator
 * still answers some calls with success.
 */
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

using namespace testing;

class Analytics : public BareGameTest {
protected:
    // Only stores a function for the next start, so call it before start().
    void switch_every_service_on() {
        options.adjust = [](Settings& settings) {
            settings.google_analytics = settings.google_firebase = true;
            settings.gaId = "UA-1";
            settings.gameanalytics_game_key = "game";
            settings.gameanalytics_secret_key = "secret";
        };
    }
};

TEST_F(Analytics, ABuildWithoutAdsStartsNothingAndSendsNothing) {
    switch_every_service_on();
    // Every service is switched on and has its keys, so only the target can be what keeps them
    // silent. The reports of all three starts are checked together after the loop.
    for (const Target target : {Target::amazon, Target::itunes, Target::windows}) {
        options.target = target;
        Utils& utils = start().utils;
        EXPECT_FALSE(utils.init_google_analytics() || utils.init_firebase_analytics() ||
                     utils.init_gameanalytics("scenes"));
        EXPECT_FALSE(utils.logEvent("a", "b") || utils.logEvent("a", AnalyticsTable{}) ||
                     utils.logScreen("menu") || utils.log({{"event_id", "a"}}));
    }
    EXPECT_THAT(take_reports(), IsEmpty());
}

TEST_F(Analytics, TheSimulatorAcceptsReportsAndSendsNone) {
    use_simulator();
    Utils& utils = start().utils;
    // On the simulator an event counts as logged although nothing leaves the game, so a true
    // result does not prove that a report was sent.
    EXPECT_TRUE(utils.logEvent("a", "b") && utils.logScreen("menu"));
    EXPECT_FALSE(utils.init_gameanalytics("scenes") || utils.log({{"event_id", "a"}}));
    EXPECT_THAT(take_reports(), IsEmpty());
}

TEST_F(Analytics, TextsAreCutToWhatFirebaseTakes) {
    Utils& utils = start().utils;
    take_reports();
    EXPECT_FALSE(utils.logEvent("", "b") || utils.logEvent("a", "") || utils.logScreen(""));
    // Firebase names are cut to 40 characters and values to 100, so 60 and 120 come out shortened.
    utils.logEvent("long", std::string(60, 'k'), std::string(120, 'v'));
    utils.logEvent("crosspromo_v2", "installed_apps", "3");
    // With two arguments the second becomes the parameter name and its value is "not_set". Line
    // breaks turn into spaces, in tables as well.
    utils.logEvent("ads_own", "two\nlines");
    utils.logEvent("table", AnalyticsTable{{"a\nb", "c\nd"}, {"count", 3.0}, {"on", true}});
    // The category "errors" takes another route, LogError, where the 50 characters pass without
    // the cut to 40.
    utils.logEvent("errors", std::string(50, 'e'));
    EXPECT_THAT(take_reports(),
                ElementsAre("firebase.LogEvent(long, {" + std::string(40, 'k') + "=\"" +
                                std::string(100, 'v') + "\"})",
                            R"(firebase.LogEvent(crosspromo_v2, {installed_apps="3"}))",
                            R"(firebase.LogEvent(ads_own, {two lines="not_set"}))",
                            R"(firebase.LogEvent(table, {a b="c d", count=3, on=true}))",
                            "firebase.LogError(" + std::string(50, 'e') + ")"));
}

TEST_F(Analytics, EveryStartedServiceGetsItsOwn) {
    switch_every_service_on();
    options.debug = true;
    Utils& utils = start().utils;
    EXPECT_THAT(take_reports(), Contains("firebase.SetDebugMode(true)"));
    take_printed();

    EXPECT_TRUE(utils.init_gameanalytics("scenes"));
    // An entry without an event_id is refused and must leave no trace in the reports below.
    EXPECT_FALSE(utils.log({{"value", 1.0}}));
    EXPECT_TRUE(utils.log({{"event_id", "a:b"}}));
    EXPECT_TRUE(utils.logEvent("a", "b", "c"));
    EXPECT_THAT(analytics.game_analytics_options,
                FieldsAre("game", "secret", "1.13", "scenes", true, true, true, true, false));
    // The exact list shows that logEvent reaches Google and Firebase but not GameAnalytics, which
    // gets only what log() sends. Google receives all three texts, while Firebase takes the second
    // as name and the third as value.
    EXPECT_THAT(take_reports(),
                ElementsAre("game_analytics.init(game)",
                            R"(game_analytics.newEvent(design, {event_id="a:b"}))",
                            "google.logEvent(a, b, c)", R"(firebase.LogEvent(a, {b="c"}))"));
    // Both texts pass through the Firebase preparation, name first, and each leaves a debug line
    // stamped with the game clock.
    EXPECT_THAT(take_printed(),
                ElementsAre("UTILS (1800000000): logEvent analytics category : a b c",
                            "UTILS (1800000000): firebase_prep_string: b",
                            "UTILS (1800000000): firebase_prep_string: c"));
}

}  // namespace
}  // namespace dovrana
