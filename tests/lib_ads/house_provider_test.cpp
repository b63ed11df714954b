#include "lib_ads/house_fixture.hpp"
#include "support/house_sample.hpp"
#include "support/player.hpp"

namespace dovrana::house {
namespace {

using namespace testing;
using Reply = LoopbackServer::Reply;

const Lines loaded{"preload"};
const Lines not_shown{"closed: Creative not ready"};

std::string creative_target(const SystemInfo& system) {
    return "/tovaro_xp.php?o=portrait&s=play&aaid=" + device_token +
           "&w=320&h=568&a=7&q=-hd&app_version=1.13&app_version_string=" + system.app_version +
           "&build=" + system.build + "&api=33";
}

void answer_gate(Alerts& alerts, bool rightly) {
    ASSERT_TRUE(alerts.open());
    const std::string& sum = alerts.open()->message;
    const int result = std::stoi(sum) + std::stoi(sum.substr(sum.find('+') + 1));
    alerts.answer((alerts.open()->buttons[0] == std::to_string(result)) == rightly ? 1 : 2);
}

TEST(HouseAds, AnAdGoesTheWholeWay) {
    HouseAdServer server(LoopbackServer::Security::tls);
    server.route("/ads/get_settings_v3.php", {.body = R"({"a": "dovrana", "h": "change_scene",
        "s": {"play": [{"p": "chartboost", "pid": "x", "tid": "7", "ty": "interstitial", "pr": 1,
                        "s": 1, "par": "{\"url_params\": \"&age=5\"}"}]}})"});
    const auto plugins = std::make_shared<ScriptedAdPlugins>();
    plugins->advertising_id = device_id;
    plugins->has_library = true;
    plugins->results["tovaroLib.Packages"] = std::string("com.tovaro.a;si.lurnak.apps.b;org.c;");

    HarnessOptions options{.adjust = [](Settings& settings) { settings.parental_gate = true; }};
    options.host.plugins.ads = plugins;
    options.host.deployment = json{
        {"hosts", {{"ad_settings", server.host()}, {"house_ads", server.host()}}},
        {"ca_file",
         server.ca_file()}}.dump();
    Player player(options);
    const auto requests_within = [&](Duration time) {
        player.wait(time);
        player.net();
        return server.take_targets();
    };
    const std::string ask = creative_target(player.system.info());

    EXPECT_THAT(requests_within(6100ms),
                ElementsAre(StartsWith("/ads/get_settings_v3.php?"),
                            "/tovaro_xp.php?ref=ref&asku=" + referrer_token));
    EXPECT_EQ(player.saved("lat_ref.json"), json({{"checked", true}}));
    EXPECT_EQ(requests_within(18s),
              (Lines{ask + "&ia=t.a;l.b;org.c;&age=5", ask + "&tpl=poster", "/img/back-hd.png",
                     "/img/close-hd.png", "/img/logo-hd.png", "/img/play-hd.png",
                     ask + "&cn=loaded&rid=41"}));

    for (const char* scene : {"minigame_bee", "scene_reception"}) {
        player.context.go_to(scene);
        ASSERT_TRUE(player.wait_for_scene(scene));
    }
    EXPECT_EQ(requests_within(1s), Lines{ask + "&cn=displayed&rid=41"});
    EXPECT_TRUE(player.sees("1 234 567"));
    player.tap_on("home_button.png");
    player.wait(1s);
    EXPECT_EQ(player.scene(), "scene_reception") << "the ad takes every touch";

    player.tap_on("xpcache/play.png");
    answer_gate(player.engine.alerts, false);
    EXPECT_THAT(requests_within(1s), IsEmpty());
    EXPECT_THAT(player.system.opened, IsEmpty());

    player.tap_on("xpcache/play.png");
    answer_gate(player.engine.alerts, true);
    EXPECT_EQ(player.system.opened, Lines{store_page});
    EXPECT_EQ(requests_within(1s), Lines{ask + "&cn=clicked&rid=41&asku=" + click_token});
    EXPECT_FALSE(player.sees("xpcache/back.png"));
    EXPECT_FALSE(player.context.KEY_EVENT_BLOCKED);

    EXPECT_THAT(requests_within(30s),
                ElementsAre(EndsWith("&age=5"), EndsWith("&cn=loaded&rid=41")))
        << "the next ad comes from the cache";
}

TEST_F(HouseAdTest, InitIsTriedAgainUntilItHasItsFolders) {
    make_provider();
    const auto init = [&] {
        provider->init({.pid = "7"});
        return last_init.info.value_or("");
    };
    std::filesystem::remove_all(game->documents);
    EXPECT_EQ(init(), "Documents directory error");
    std::filesystem::create_directory(game->documents);
    write_document("xpcache", "a file in the way");
    EXPECT_EQ(init(), "Cache directory error");
    EXPECT_FALSE(last_init.success);
    EXPECT_EQ(load(), Lines{"preload failed: not initialized"});

    std::filesystem::remove(game->documents / "xpcache");
    EXPECT_EQ(init(), "");
    EXPECT_EQ(init(), "Already inititalized");
    EXPECT_THAT(last_init,
                FieldsAre("initialize", "tovaro", true, device_id, device_token, "7", _));
    game->net();
    EXPECT_THAT(server.take_targets(), SizeIs(1));
}

TEST_F(HouseAdTest, TheReferrerIsSentEachRunUntilItIsConfirmed) {
    const std::string yes = R"({"success": true})";
    for (const Reply& reply : {Reply{500, yes}, Reply{200, R"({"success": 1})"},
                               Reply{200, "<html>"}, Reply{200, yes}}) {
        server.referrer_reply = reply;
        launch();
    }
    launch();
    EXPECT_THAT(server.requests(), SizeIs(4));
}

TEST_F(HouseAdTest, TheQueryDescribesTheDevice) {
    ADID.reset();
    options.target = Target::itunes;
    options.host.screen = {540, 960};
    plugins->has_library = true;
    const std::string fits = std::string(1239, 'a') + ";";
    plugins->results["tovaroLib.Packages"] = fits + "0123456789;b;";
    const json answer{
        {"success", true}, {"request_id", 9007199254740993}, {"assets", server.creative}};
    server.creative_reply = Reply{.body = answer.dump()};
    launch();
    EXPECT_EQ(last_init.ADID, "00000000-0000-0000-0000-000000000000");
    EXPECT_EQ(load(), loaded);
    const Lines targets = server.take_targets();
    EXPECT_THAT(targets.at(0),
                AllOf(HasSubstr("&s=itunes&"), Not(HasSubstr("&api=")),
                      HasSubstr("&w=320&h=568.88888888889&a=7&q=&"), EndsWith("&ia=" + fits)));
    EXPECT_THAT(targets, Contains("/img/back.png"));
    EXPECT_THAT(targets.back(), EndsWith("&rid=9007199254740993")) << "an id keeps every digit";
}

TEST_F(HouseAdTest, OneCreativeIsLoadedAtATime) {
    launch();
    EXPECT_EQ(show(), not_shown);
    EXPECT_THAT(load({}), IsEmpty());
    EXPECT_FALSE(provider->is_interstitial_loaded());
    provider->load_interstitial({.pid = "7"});
    EXPECT_EQ(load({.pid = "8"}), (Lines{"is_loaded", "preload"})) << "the first was cancelled";
    EXPECT_THAT(server.take_targets(), Each(Not(AnyOf(HasSubstr("&a=8"), HasSubstr("&ia=")))));

    take_reports();
    EXPECT_EQ(load(), Lines{"preload: already loaded"});
    EXPECT_THAT(server.take_targets(), IsEmpty());
    EXPECT_TRUE(provider->is_interstitial_loaded());
    EXPECT_EQ(show(), (Lines{"is_loaded", "displayed"}));
    EXPECT_EQ(show(), not_shown);
    EXPECT_THAT(take_reports(), ElementsAre(HasSubstr("ads_tovaro, interstitial_load,"),
                                            HasSubstr("ads_tovaro, interstitial_show,"),
                                            HasSubstr("ads_tovaro, interstitial_displayed,")));
}

TEST_F(HouseAdTest, ATemplateIsFetchedOnlyWhenTheCachedOneWillNotDo) {
    launch();
    load();
    const std::tuple<const char*, json, bool> cases[] = {
        {R"({"version": 3})", "3", false}, {R"({"version": 3})", 2, false},
        {R"({"version": 3})", 4, true},    {R"({"version": 3})", "new", true},
        {R"({"version": "3"})", 3, true},  {R"({"version": 3)", 3, true}};
    for (const auto& [cached, needed, is_fetched] : cases) {
        launch();
        write_document("xpcache/poster", cached);
        server.creative["tpl_version"] = needed;
        EXPECT_EQ(load(), loaded);
        EXPECT_THAT(server.take_targets(), SizeIs(is_fetched ? 3 : 2)) << cached << needed;
        EXPECT_EQ(read_document("xpcache/poster") != cached, is_fetched);
    }
}

TEST_F(HouseAdTest, EachFailedAnswerEndsTheLoadWithItsReason) {
    launch();
    const std::string refusal = R"({"success": false, "info": "sold out"})";
    for (const bool is_template : {false, true}) {
        auto& reply = is_template ? server.template_reply : server.creative_reply;
        const std::string refused =
            is_template ? "Error: layout template failed" : "Creative request failed";
        for (const std::string& body : {std::string("[1]"), std::string(9999, '['), refusal}) {
            reply = Reply{200, body};
            EXPECT_EQ(load(), Lines{"preload failed: " + refused});
        }
        EXPECT_EQ(last_event.details, "sold out");
        EXPECT_EQ(last_event.request_id.has_value(), is_template);

        reply = Reply{201, R"({"success": true})"};
        EXPECT_EQ(load(), Lines{std::string("preload failed: ") +
                                (is_template ? "template" : "creative") + " status: 201"});
        EXPECT_EQ(last_event.url, server.url(server.take_targets().back()));

        for (const Reply& broken :
             {Reply{.body = "{", .delivery = LoopbackServer::Delivery::cut_off},
              Reply{.body = std::string(1 << 20, ' ')}}) {
            reply = broken;
            EXPECT_THAT(load(),
                        ElementsAre(AllOf(StartsWith("preload failed: "), Not(EndsWith(refused)))));
        }
        reply.reset();
    }
    disk.make_read_only();
    EXPECT_EQ(load(), Lines{"preload failed: cannot store xpcache/poster"});
    EXPECT_THAT(server.take_targets(), Each(Not(HasSubstr("&cn="))));
}

TEST_F(HouseAdTest, ABadCreativeDownloadsNothing) {
    launch();
    json crowd;
    for (int i = 0; i < 3000; ++i) crowd[std::to_string(i)] = "host/a.png";
    const std::pair<json, std::string> cases[] = {
        {{{"template", nullptr}}, "template failed"},
        {{{"template", "../coins.dat"}}, "template failed"},
        {{{"template", json::array({1})}}, "template failed"},
        {{{"assets", "none"}}, "missing assets data"},
        {{{"assets", {{"z", "host/img/"}}}}, "bad asset datahost/img/"},
        {{{"assets", {{"z", "host/.."}}}}, "bad asset datahost/.."},
        {{{"assets", {{"z", "host/..\\a.png"}}}}, "bad asset datahost/..\\a.png"},
        {{{"assets", {{"z", true}}}}, "bad asset data"},
        {{{"assets", crowd}}, "too many assets"}};
    const json good = server.creative;
    for (const auto& [change, reason] : cases) {
        (server.creative = good).merge_patch(change);
        EXPECT_EQ(load(), Lines{"preload failed: Error: " + reason});
    }
    EXPECT_THAT(server.take_targets(), Each(StartsWith("/tovaro_xp.php")));
}

TEST_F(HouseAdTest, OnlyAWholePictureIsCached) {
    launch();
    const auto png_of = [&](int side) {
        return *game->engine.platform.codecs.encode_image(Bitmap(side, side), ImageFormat::png);
    };
    const std::string png = png_of(8);
    const std::map<std::string, std::string> as_png{{"Content-Type", "image/png"}};
    const std::pair<Reply, Matcher<std::string>> cases[] = {
        {{404, png, as_png}, "preload failed: asset status: 404"},
        {{200, png, {{"Content-Type", "image/png; v=1"}}},
         "preload failed: asset content_type error: image/png; v=1"},
        {{200, png, as_png, LoopbackServer::Delivery::cut_off}, StartsWith("preload failed")},
        {{200, "<html>", as_png}, "preload"},
        {{200, png.substr(0, 40), as_png}, "preload"},
        {{200, png_of(2100), as_png}, "preload"}};
    for (const auto& [reply, outcome] : cases) {
        server.route("/img/logo-hd.png", reply);
        EXPECT_THAT(load(), ElementsAre(outcome));
        EXPECT_FALSE(is_cached("logo-hd.png"));
        show();
    }
    EXPECT_TRUE(game->find("play.png")) << "the rest is shown";

    server.serve_image("logo-hd.png", png);
    disk.make_read_only();
    EXPECT_EQ(load(), Lines{"preload failed: cannot store xpcache/logo-hd.png"});
    disk.heal();

    write_document("xpcache/logo-hd.png", "rotten");
    load();
    EXPECT_EQ(show(), Lines{"displayed"});
    EXPECT_FALSE(game->find("logo.png"));
    load();
    show();
    EXPECT_TRUE(game->find("logo.png")) << "a file that does not load is fetched again";
}

TEST_F(HouseAdTest, NoCreativeIsReadyWithoutThePicturesOfItsControls) {
    launch();
    server.creative.erase("tpl_version");  // the template of each case is fetched
    const json sample = json::parse(house_sample_layout);
    const auto png_of = [&](int side) {
        return *game->engine.platform.codecs.encode_image(Bitmap(side, side), ImageFormat::png);
    };
    const std::string png = png_of(8);
    const std::map<std::string, std::string> as_png{{"Content-Type", "image/png"}};
    // The close button is made part of a control through its layer, the play button through its
    // place in the list: back, band, close, logo, play, and the rating last.
    const json by_layer = json::parse(R"({"items": {"close": {"touch_id": null},
        "shut": {"type": "control", "object": "layers", "object_id": "front", "touch_id": "close"}}})");
    const json by_place = json::parse(R"({"items": {"play": {"touch_id": null},
        "go": {"type": "control", "z": 3, "object": "items", "object_id": 5, "touch_id": "action"}}})");
    const std::tuple<json, const char*, Reply> cases[] = {
        {nullptr, "close", {304, "", as_png}},
        {nullptr, "play", {200, png_of(2100), as_png}},
        {by_layer, "close", {200, "<html>", as_png}},
        {by_place, "play", {200, png.substr(0, 40), as_png}}};
    for (const auto& [change, picture, reply] : cases) {
        server.layout_template = {{"layout", sample}};
        if (change.is_object()) server.layout_template["layout"].merge_patch(change);
        const std::string file = std::string(picture) + "-hd.png";
        for (const char* other : {"close-hd.png", "play-hd.png"}) server.serve_image(other, png);
        server.route("/img/" + file, reply);
        std::filesystem::remove(game->documents / "xpcache" / file);
        EXPECT_EQ(load(), Lines{"preload failed: Error: missing asset " + std::string(picture)});
        EXPECT_EQ(show(), not_shown);
        EXPECT_FALSE(game->context.KEY_EVENT_BLOCKED);
    }
    const json whole = server.creative;
    server.creative["assets"].erase("close");
    EXPECT_EQ(load(), Lines{"preload failed: Error: missing asset close"});

    server.creative = whole;
    server.serve_image("play-hd.png", png);
    write_document("xpcache/play-hd.png", "rotten");
    EXPECT_EQ(load(), loaded);
    EXPECT_EQ(show(), Lines{"closed: Creative creation error"}) << "the picture would not load";
    EXPECT_EQ(load(), loaded);
    EXPECT_EQ(show(), Lines{"displayed"});
}

TEST_F(HouseAdTest, DebugOutputDoesNotIdentifyThePlayer) {
    options.debug = true;
    launch();
    server.creative_reply = Reply{500};
    load();
    EXPECT_THAT(take_printed(), AllOf(Contains(HasSubstr("creative status: 500")),
                                      Each(Not(HasSubstr(device_token)))));
}

}  // namespace
}  // namespace dovrana::house
