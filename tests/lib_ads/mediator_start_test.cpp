/*
 * Checks where the mediator takes its settings from (the server, the cache or the built-in
 * document) and what must be in place before it starts its providers. The first group points the
 * game at a local TLS server and tells the documents apart by the providers that get started; the
 * second needs no server and mostly writes the cache itself. Files, options and the server's
 * request log carry over from one start to the next within a test, so many expectations depend on
 * the runs before them.
 */
#include "lib_ads/mediator_fixture.hpp"
#include "support/loopback_server.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using namespace testing;
using nlohmann::json;

constexpr const char* cache_file = "lib_ads_settings.json";
constexpr const char* state_file = "lib_ads_data.json";
constexpr const char* path = "/ads/get_settings_v3.php";

class AdSettings : public MediatorTest {
protected:
    AdSettings() { use(server, /*trusted=*/true); }

    // Must be called before the start it is meant for. Without `trusted` the game is not given the
    // server's CA file, so it cannot verify the certificate.
    void use(const LoopbackServer& host, bool trusted) {
        options.host.deployment = json{
            {"hosts", {{"ad_settings", host.host()}}},
            {"ca_file", trusted ? host.ca_file()
                                : ""}}.dump();
    }

    /// A run that begins so long after the first. Gives the providers that it started.
    Lines run(Seconds later = 0s) {
        // Counted from the default epoch, not from the previous run, so a smaller `later` than
        // last time sets the clock back.
        options.host.epoch = SimulationOptions{}.epoch + later.count();
        start();
        started.clear();
        game->wait(5100ms);
        game->net();
        Lines keys;
        for (const auto& entry : started) keys.push_back(entry.first);
        return keys;
    }

    json saved(const char* file) const { return json::parse(read_document(file)); }

    LoopbackServer server{LoopbackServer::Security::tls};
    // In alphabetical order, because run() reads the names from a map.
    const Lines built_in{"admob", "applovin", "unityads"};
    // The row has `pr` twice and the later " 7 " counts. As text with spaces it also shows whether
    // the cache was rewritten, since the mediator saves it as the number 7.
    const std::string good = document({row("A", "inmobi", R"("v": "15/b", "pr": " 7 ")")});
};

TEST_F(AdSettings, AreAskedForCachedAndRefreshedWhenOld) {
    server.route(path, {.body = good});
    EXPECT_EQ(run(), Lines{"inmobi"});
    const SystemInfo& system = game->system.info();
    EXPECT_EQ(server.requests().at(0).target,
              "/ads/get_settings_v3.php?app=dovrana&store=play&version=14&app_version=1.13"
              "&app_version_string=" +
                  system.app_version + "&build=" + system.build + "&api=33");
    EXPECT_EQ(saved(cache_file)["s"]["play"][0]["pr"], 7);
    EXPECT_EQ(saved(state_file)["last_update"], game->system.now());

    // One second short of twelve hours the cache still serves and the count stays at 1; at twelve
    // hours the second request goes out, with the version taken from the cached row.
    EXPECT_EQ(run(12h - 1s), Lines{"inmobi"});
    EXPECT_EQ(server.requests().size(), 1u);
    run(12h);
    EXPECT_THAT(server.requests().at(1).target, HasSubstr("&version=15/b&"));
    run(0s);  // the clock has been set back by as much
    EXPECT_EQ(server.requests().size(), 3u);
    // The last answer came at this same clock time and is not old, yet a debug build asks again.
    options.debug = true;
    run(0s);
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(AdSettings, ABadAnswerNeverReplacesAGoodCache) {
    const struct {
        LoopbackServer::Reply reply;
        // Whether the reply sets `last_update`. A complete one does, even with status 500 or a
        // useless body; one that is cut off or carries 3 MiB of padding does not.
        bool counts_as_answer = true;
    } cases[] = {
        {{.status = 500, .body = "<h1>Oops</h1>"}},
        {{.body = good.substr(0, 60)}},
        {{.body = document({}, R"("a": "another")")}},
        {{.body = document({}, "", "itunes")}},
        {{.body = document({}, R"("s": {"play": "rows"})")}},
        {{.body = document({"7"})}},
        {{.body = document({row("B", "admob", R"("pid": false)")})}},
        {{.body =
              document({}, R"("u": )" + std::string(100'000, '[') + std::string(100'000, ']'))}},
        {{.body = document({}), .delivery = LoopbackServer::Delivery::cut_off}, false},
        {{.body = document({}) + std::string(3 << 20, ' ')}, false},
    };
    // Written once, before the loop, so each case also relies on the earlier ones having left the
    // cache alone.
    write_document(cache_file, good);
    for (const auto& [reply, counts_as_answer] : cases) {
        SCOPED_TRACE(reply.body.substr(0, 120));
        // Holds no `last_update`, so that each case sends a request; `kept` shows that the
        // mediator adds to the state and does not replace it.
        write_document(state_file, R"({"kept": [1]})");
        server.route(path, reply);
        EXPECT_EQ(run(), Lines{"inmobi"});
        // Compared as text, so even saving the same settings again in another form would fail.
        EXPECT_EQ(read_document(cache_file), good);
        EXPECT_EQ(saved(state_file).contains("last_update"), counts_as_answer);
        EXPECT_EQ(saved(state_file)["kept"], json::array({1}));
    }
}

TEST_F(AdSettings, DamagedFilesGiveWayToTheBuiltInDocument) {
    // The last one parses, but 1e300 is no usable time. Taken at its word, it would lie far in the
    // future and could put off the refresh for good.
    for (const char* damage : {"", "[1]", "{\"a\": \"dov", R"({"last_update": 1e300, "s": 4})"}) {
        write_document(cache_file, damage);
        write_document(state_file, damage);
        EXPECT_EQ(run(), built_in) << damage;
    }
    // One request for each damaged pair of files, since none of them yields a time of the last
    // update.
    EXPECT_EQ(server.requests().size(), 4u);

    // Set before the first load is due. As each load fails at once, the walk passes through all
    // the built-in rows within the 18 seconds instead of stopping at the first.
    answer = [](const Hook&) { return false; };
    EXPECT_THAT(calls_within(18s),
                ElementsAre(StartsWith("load_video"), "load_interstitial pre-set",
                            StartsWith("load_interstitial ca-app-pub-")));
}

TEST_F(AdSettings, AVersionThatNoAddressCanCarryDoesNotStopTheRefresh) {
    // The raw string leaves `\r\n` to the JSON parser, so the version holds a real line break and
    // a space, either of which would break up the request line. The request carries 0 in its
    // place.
    write_document(cache_file, document({row("A", "admob", R"("v": "1 2\r\nHost: x")")}));
    run();
    EXPECT_THAT(server.requests().at(0).target, HasSubstr("&version=0&"));
}

TEST_F(AdSettings, AnUntrustedCertificateIsRefused) {
    server.route(path, {.body = good});
    use(server, /*trusted=*/false);
    EXPECT_EQ(run(), built_in);
    EXPECT_THAT(server.requests(), IsEmpty());
    // There is no `last_update`, so a refused connection does not count as an answer.
    EXPECT_EQ(saved(state_file), json::object());
}

TEST_F(AdSettings, FramesGoOnWhileTheServerNeverAnswers) {
    server.route(path, {.delivery = LoopbackServer::Delivery::never});
    start();
    // The minute below is counted from when the server holds the request. Through all of it the
    // request stays open, no provider is started and a show is simply refused.
    ASSERT_TRUE(game->wait_until([&] { return !server.requests().empty(); }, 24h));
    game->wait(60s);
    EXPECT_EQ(game->engine.network.in_flight(), 1u);
    EXPECT_FALSE(ads->show_interstitial("change_scene"));
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(AdSettings, DebugToolsActOnlyInADebugBuild) {
    server.route("/other", {.body = good});
    // The release round must come first: `started` is not cleared in between, so an "inmobi" from
    // the debug round would still be there.
    for (const bool debug : {false, true}) {
        options.debug = debug;
        start();
        ads->set_debug_params({.download_settings_url = server.url("/other")});
        ads->test(160, 100);
        EXPECT_EQ(game->find("init").has_value(), debug);
        // The same spot that was given to test(), where a debug build has put its "init" button.
        game->tap({160, 100});
        game->net();
        EXPECT_EQ(started.contains("inmobi"), debug);
    }

    use_simulator();
    start();
    started.clear();
    // With remote settings off, "inmobi" comes from the cache, where the debug round saved the
    // document of "/other".
    ads->set_debug_params({.get_remote_settings_disabled = true, .skip_simulator_check = true});
    ads->init();
    EXPECT_TRUE(started.contains("inmobi"));
}

using AdStart = MediatorTest;

// Nothing undoes an arrangement, so the cases pile up: the simulator case still has no provider
// mode, and the amazon case has both. Each expects the newest reason, which fixes the order of the
// checks as target, simulator, then mode.
TEST_F(AdStart, SaysWhyItDoesNotStart) {
    const std::pair<std::string, Callback> cases[] = {
        {"initialized ", [] {}},
        {"ads_disabled no_provider_mode",
         [&] { options.adjust = [](Settings& build) { build.ads_provider_mode = ""; }; }},
        {"ads_disabled is_simulator", [&] { use_simulator(); }},
        {"ads_disabled ads_disabled", [&] { options.target = Target::amazon; }},
    };
    for (const auto& [expected, arrange] : cases) {
        arrange();
        Context& context = start();
        // Has to follow start(), because the listener belongs to the new game's events. The result
        // comes about five seconds into the run, between the two waits below.
        game->engine.events.listen(context, lib_ads_v2_event, [&](const LibAdsEvent& event) {
            calls.push_back(event.result + ' ' + event.info);
        });
        EXPECT_THAT(calls_within(4900ms), IsEmpty());
        EXPECT_EQ(calls_within(1s), Lines{expected});
    }
}

TEST_F(AdStart, WaitsTenSecondsAtMostForAnAdvertisingId) {
    // A number is no valid id, so the mediator waits for one: five seconds until it begins plus
    // ten for the id makes 15, which lies between the checks at 14.9 and 15.2.
    write_document("adid.json", R"({"adid": 5})");
    start();
    game->wait(14900ms);
    EXPECT_THAT(started, IsEmpty());
    game->wait(300ms);
    EXPECT_THAT(started, SizeIs(3));
    // The fallback is saved with `uuid` true, whereas an id from the device is saved with false.
    EXPECT_EQ(json::parse(read_document("adid.json")),
              (json{{"adid", *plugins->uuid}, {"uuid", true}}));

    write_document("adid.json", "{");
    plugins->advertising_id = "0123456789-of-the-device";
    options.debug = true;
    start();
    game->wait(6100ms);
    EXPECT_EQ(ads->lib_ads_utils().ADID, plugins->advertising_id);
    EXPECT_EQ(json::parse(read_document("adid.json"))["uuid"], false);
    EXPECT_THAT(take_printed(), Not(Contains(HasSubstr("of-the-device"))));
}

TEST_F(AdStart, RemapsRowsAndGathersTheIdsOfEachProvider) {
    options.target = Target::itunes;
    options.adjust = [](Settings& build) {
        build.showAds = true;
        build.ads_provider_mode = "config";
    };
    answer = [](const Hook&) { return false; };
    // The rows named "old" and "off" start nothing, "mobvista3" and "superawesome2" run under the
    // shorter names, and a chartboost row with a `tid` goes to "tovaro" with that `tid` as its id.
    start_with(document(
        {row("old", "mobvista"), row("M", "mobvista3"), row("old", "superawesome"),
         row("S", "superawesome2", R"("size": false, "yAlign": "top",
             "par": "{\"yAlign\": \"bottom\", \"size\": \"large\", \"sid\": \"late\"}")"),
         row("off", "chartboost", R"("tid": "")"), row("x", "chartboost", R"("tid": "house")"),
         row("V1", "vungle", R"("sid": "one")"), row("V2", "vungle", R"("sid": "two", "ty": "?")"),
         row("G1", "admob", R"("ty": "interstitial_video")"), row("G2", "admob"),
         row("G3", "admob", R"("ty": "odd")"), row("K", "kidoz", R"("ty": [])"),
         row("banner", "inmobi", R"("ty": "banner")"), row("?", "", R"("p": {})")},
        R"("eu": 1)", "itunes"));

    EXPECT_THAT(started, ElementsAre(Key("admob"), Key("kidoz"), Key("mobvista"),
                                     Key("superawesome"), Key("tovaro"), Key("vungle")));
    EXPECT_EQ(started["admob"].pid, "G2");
    EXPECT_EQ(started["tovaro"].sid, "house");
    EXPECT_EQ(started["vungle"].pid, "V1");
    // V2 has an unknown type and is never loaded, yet its `sid` is gathered along with V1's.
    EXPECT_EQ(started["vungle"].sids, (Lines{"one", "two"}));
    // The `sid` inside `par` does not reach the provider's start.
    EXPECT_EQ(started["superawesome"].sid, std::nullopt);
    EXPECT_TRUE(ads->lib_ads_utils().gdpr_request);

    game->wait(18s);
    // Each load fails, so 18 seconds are enough to ask every row that can be loaded. The names are
    // in map order, capitals before small letters.
    EXPECT_THAT(hooks_seen,
                ElementsAre(Key("G1"), Key("G2"), Key("M"), Key("S"), Key("V1"), Key("house")));
    EXPECT_EQ(hooks_seen["house"].p_orig, "chartboost");
    // The row's own text wins over `par`; its `size` is false, not text, so the "large" of `par`
    // fills in.
    EXPECT_EQ(hooks_seen["S"].yAlign, "top");
    EXPECT_EQ(hooks_seen["S"].size, "large");
}

TEST_F(AdStart, GivesAdcolonyAndVungleTheirListOfIdsEvenWhenNoRowHasOne) {
    options.target = Target::itunes;
    options.adjust = [](Settings& build) {
        build.showAds = true;
        build.ads_provider_mode = "config";
    };
    start_with(document({row("A", "adcolony"), row("V", "vungle")}, "", "itunes"));
    EXPECT_EQ(started["adcolony"].sids, Lines{});
    EXPECT_EQ(started["vungle"].sids, Lines{});
}

TEST_F(AdStart, AProviderModeNamesItsOwnProviders) {
    options.adjust = [](Settings& build) { build.ads_provider_mode = "appodeal"; };
    start_with(document({row("A", "admob"), row("B", "appodeal", R"("ty": "rewarded_video")"),
                         row("C", "appodeal")}));
    ASSERT_THAT(started, ElementsAre(Key("appodeal")));
    const InitParams& params = started["appodeal"];
    // Both appodeal rows feed one start: the `pid` is that of the first, B, and the flags come
    // from the types of B and C together.
    EXPECT_TRUE(params.pid == "B" && params.interstitial && params.rewarded_video &&
                !params.banner);
}

TEST_F(AdStart, ALongSuspensionStartsItOverAndAnExitStopsIt) {
    answer = [](const Hook&) { return true; };
    start_walking({row("A", "admob")});
    game->suspend();
    // Exactly an hour away keeps the loaded ad, and one second more starts everything over. The
    // two absences are not added up.
    game->resume(3600s);
    EXPECT_TRUE(ads->is_interstitial_available());
    game->suspend();
    game->resume(3601s);
    EXPECT_FALSE(ads->is_interstitial_available());
    EXPECT_EQ(calls_within(18s), Lines{"load_interstitial A"});

    send(interstitial_event, "admob", "closed");
    game->engine.on_app_event(AppEvent::exit);
    EXPECT_EQ(take_calls(), Lines{"exit admob"});
    EXPECT_THAT(calls_within(60s), IsEmpty());
}

TEST_F(AdStart, SharedHelpersKnowTheStoresAndTheLoggingSwitch) {
    start();
    const LibAdsUtils& shared = ads->lib_ads_utils();
    EXPECT_THAT(shared.get_test_devices(Target::amazon), Optional(SizeIs(28)));
    EXPECT_THAT(shared.get_test_devices(Target::itunes), Optional(SizeIs(7)));
    EXPECT_EQ(shared.get_test_devices(Target::windows), std::nullopt);
    // Drops what the start itself reported, so that the next check sees only this log entry. One
    // with a category alone is not passed on.
    take_reports();
    shared.log({.category = "ads_admob"});
    EXPECT_THAT(take_reports(), IsEmpty());
    shared.log({"ads_admob", "init"});
    EXPECT_THAT(take_reports(), Contains(HasSubstr("ads_admob")));

    options.adjust = [](Settings& build) { build.lib_ads_logging_disabled = true; };
    start();
    take_reports();
    ads->lib_ads_utils().log({"ads_admob", "init"});
    EXPECT_THAT(take_reports(), IsEmpty());
}

}  // namespace
}  // namespace dovrana
