/*
 * Plays the reception's interstitial ads through on a simulated clock, with a loopback server
 * giving the settings and scripted plugins recording the calls made to the ad networks and sending
 * back their events.
 */
#include "lib_ads/mediator_fixture.hpp"
#include "support/loopback_server.hpp"
#include "support/player.hpp"

namespace dovrana {
namespace {

using namespace testing;

// Goes by way of a minigame, because arriving from the menu brings no ad. It returns void, as
// ASSERT_TRUE needs.
void return_to_reception(Player& player) {
    player.context.go_to("minigame_bee");
    ASSERT_TRUE(player.wait_for_scene("minigame_bee"));
    player.context.go_to("scene_reception");
    ASSERT_TRUE(player.wait_for_scene("scene_reception"));
}

TEST(ReceptionAds, AnAdIsPreloadedShownClosedAndPreloadedAgain) {
    LoopbackServer server(LoopbackServer::Security::tls);
    server.route(
        "/ads/get_settings_v3.php",
        {.body = document({row("unit", "admob", R"("pr": 2, "cap": 5)"), row("none", "inmobi")})});
    const auto plugins = std::make_shared<ScriptedAdPlugins>();
    plugins->advertising_id = "device";
    // Stays true throughout, so a show that does not come is held back by something other than
    // this answer.
    plugins->results["admob.is_interstitial_loaded"] = true;

    HarnessOptions options;
    options.host.plugins.ads = plugins;
    options.host.deployment = nlohmann::json{
        {"hosts", {{"ad_settings", server.host()}}},
        {"ca_file",
         server.ca_file()}}.dump();
    Player player(options);
    const auto calls_within = [&](Duration time) {
        player.wait(time);
        return plugins->take_calls();
    };
    const auto admob_says = [&](const char* status) {
        plugins->send({"AdmobEvent", "admob", "interstitial", status});
    };
    const Lines load{R"(admob.load_interstitial("unit", false, true, false))"};

    player.wait(6100ms);
    player.net();
    // These calls are dropped, so the next check puts the first load between 16 and 18 s after the
    // settings arrive.
    calls_within(16s);
    EXPECT_EQ(calls_within(2s), Lines{R"(inmobi.load_interstitial("none"))"});
    // Having no ad here passes the turn to admob.
    plugins->send({"InMobiEvent", "inmobi", "interstitial", "noads"});
    EXPECT_EQ(calls_within(100ms), load);
    admob_says("loaded");

    player.context.go_to("scene_reception");
    EXPECT_THAT(calls_within(1s), IsEmpty()) << "no ad on the way from the menu";
    return_to_reception(player);
    EXPECT_THAT(calls_within(100ms), Contains("admob.show_interstitial()"));
    admob_says("opened");
    admob_says("closed");
    // With the next check, this puts the new load between 4.9 and 5.2 s after the closing.
    EXPECT_THAT(calls_within(4900ms), IsEmpty());
    EXPECT_EQ(calls_within(300ms), load);

    admob_says("loaded");
    return_to_reception(player);
    // The minute passing brings no ad by itself; it takes another arrival.
    EXPECT_THAT(calls_within(60s), IsEmpty()) << "too soon after the last";
    return_to_reception(player);
    EXPECT_THAT(calls_within(100ms), Contains("admob.show_interstitial()"));
}

}  // namespace
}  // namespace dovrana
