/*
 * Tests the adverts for other games in the menu: a banner that shows one game at a time on Play,
 * and a row of icons, the carousel, on the other stores tried here. Both ask the server for a
 * list, fetch its pictures and keep both among the documents, so that later runs can do without
 * the network until the cache is too old. Tests set the routes, launch, let time pass and then
 * look at the screen, the requests and the files. Since the wall clock carries over, launch(later)
 * is how a cache ages.
 */
#include "platform/sdl/sdl_codecs.hpp"
#include "services/online.hpp"
#include "services/promotion/banner_promotion.hpp"
#include "services/promotion/carousel.hpp"
#include "support/bare_game.hpp"
#include "support/scripted_ad_plugins.hpp"

namespace dovrana {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

constexpr UnixTime day = 86400;
// Five of these stand in for the pictures until there is something to show.
constexpr const char* dot = "crosspromotion_dot.png";

// A real picture, because the game looks into what it downloads before keeping it.
std::string png(int width = 8, int height = 8) {
    return *sdl::SdlCodecs().encode_image(Bitmap(width, height, {9, 9, 9, 255}), ImageFormat::png);
}

class PromotionTest : public OnlineTest {
protected:
    static Json entry(const std::string& id) {
        return {{"app_id", id},
                {"app_name", "Game " + id},
                {"url_store", "store.example/get?id=" + id},
                {"url_icon", "cdn/icons/" + id + ".png"},
                {"url_icon_hd", "cdn/icons/" + id + "-hd.png"}};
    }

    static Json entry_with(const std::string& id, const char* key, const Json& value) {
        Json changed = entry(id);
        changed[key] = value;
        return changed;
    }

    // The banner and the carousel ask different pages, so both get the reply and a test can switch
    // targets freely.
    void serve_list(const LoopbackServer::Reply& reply) {
        server.route("/web/cooking_games/crosspromo.php", reply);
        server.route("/web/cooking_games/list.php", reply);
    }

    // `answer` is taken by value because the games are added to it. With no ids it goes out
    // without a "games" key.
    void serve_games(const Texts& ids, Json answer = {{"version", 7}}) {
        for (const std::string& id : ids) {
            answer["games"].push_back(entry(id));
            serve_picture(id, {.body = png()});
        }
        serve_list({.body = answer.dump()});
    }

    // The game keeps the host and the file name of "url_icon_hd" and picks the folder itself:
    // "cdn/icons/a-hd.png" is fetched as crosspromo/v2_a-hd.png for the banner and
    // new_icons/a-hd.png for the carousel.
    void serve_picture(const std::string& id, const LoopbackServer::Reply& reply) {
        server.route("/cdn/crosspromo/v2_" + id + "-hd.png", reply);
        server.route("/cdn/new_icons/" + id + "-hd.png", reply);
    }

    // The banner spaces its downloads a second apart, and the network has to run between them, so
    // one long wait would not do.
    void pass_seconds(int seconds) {
        for (int i = 0; i < seconds; ++i) pass(1s);
    }
};

using BannerTest = PromotionTest;

class CarouselTest : public PromotionTest {
protected:
    CarouselTest() { options.target = Target::amazon; }

    float x_of(const std::string& id) const { return game->find(id + ".png").value().position.x; }

    // Eight icons of 52 with gaps of 10 take 486 units, more than the screen's 320, so the row has
    // room to scroll.
    void show_eight() {
        serve_games({"a", "b", "c", "d", "e", "f", "g", "h"});
        launch().wait(500ms);
    }
};

TEST_F(BannerTest, AsShippedShowsTheDefaultGamesWhichTurnByThemselvesAndByTheArrows) {
    // Drops the test server and its settings, so the game runs on the list and pictures it ships
    // with.
    options = {};
    Player& player = launch();
    EXPECT_TRUE(player.sees("more_tovaro_games.png"));
    EXPECT_FALSE(player.find(dot));
    EXPECT_EQ(player.middle_of("v2_mimbo.png"), (Vec2{160, 487}));

    player.wait(14s);
    // The left arrow goes back from the first game to the last. The turn due at 15 s is put off to
    // 15 s after this tap, so 14 s later the picture still stands and 1.1 s more turn it.
    player.tap({15, 487});
    player.wait(14s);
    EXPECT_TRUE(player.sees("v2_plippo.png")) << "a change by hand restarts the period";
    player.wait(1100ms);
    EXPECT_TRUE(player.sees("v2_mimbo.png"));

    // Released away from the arrow, so it does not count. Had it counted, the tap that follows
    // would go one game too far.
    player.down({305, 487});
    player.up({305, 400});
    player.tap({305, 487});
    player.tap_on("v2_zuzzle.png");
    EXPECT_THAT(player.system.opened,
                ElementsAre("https://play.store.example/store/apps/details?id=com.tovaro.zuzzle"));
}

TEST_F(BannerTest, FetchesOnePictureASecondThenServesTheCacheForADay) {
    // "mimbo" has a picture in the game's own resources, so just "a" and "b" are fetched.
    serve_games({"a", "mimbo", "b"}, {{"version", 7}, {"rotate_time", 30}});
    launch();
    EXPECT_THAT(take_requests("web"),
                ElementsAre("/cooking_games/crosspromo.php?store=play&app=dovrana&version=0"));
    pass(700ms);
    EXPECT_THAT(take_requests("cdn"), ElementsAre("/crosspromo/v2_a-hd.png"));
    pass(400ms);
    EXPECT_THAT(take_requests("cdn"), ElementsAre("/crosspromo/v2_b-hd.png"));
    game->tap_on("v2_a.png");
    EXPECT_THAT(analytics.calls, Contains(HasSubstr("crosspromo_icon_touched=\"Game a\"")));

    // Still within the day, so the stored list and its period of 30 s are used: "a" stands at 29 s
    // and has turned at 30.1.
    launch(day - 60).wait(29s);
    EXPECT_TRUE(game->sees("v2_a.png"));
    game->wait(1100ms);
    EXPECT_TRUE(game->sees("cross_v2/v2_mimbo.png"));
    EXPECT_THAT(take_requests("web"), IsEmpty());

    serve_list({.body = R"({"games": []})"});
    // A day less 60 s, about 30 s of waiting and 60 s more come to just over a day, so the list is
    // asked for again. The answer without games fetches nothing and leaves version 7 in place.
    launch(60).wait(15100ms);
    EXPECT_TRUE(game->sees("v2_mimbo.png"));
    EXPECT_THAT(take_requests("web"), ElementsAre(HasSubstr("&version=7")));
    EXPECT_THAT(take_requests("cdn"), IsEmpty());
    EXPECT_EQ(game->saved("crosspromo_version.json").at("version"), 7);
}

TEST_F(BannerTest, LeavesOutInstalledGamesUnlessAllAre) {
    const auto phone = std::make_shared<ScriptedAdPlugins>();
    phone->has_library = true;
    phone->results["tovaroLib.Packages"] = std::string("com.tovaro.mimbo;;com.tovaro.plippo;");
    options.host.plugins.ads = phone;
    // Takes back what OnlineTest set up, so that the shipped list is used.
    options.host.deployment.reset();
    options.adjust = nullptr;

    // Longer than one period of 15 s, so a second game would have had its turn.
    launch().wait(16s);
    EXPECT_TRUE(game->sees("v2_zuzzle.png"));
    EXPECT_FALSE(game->sees("arrow.png"));
    EXPECT_THAT(analytics.calls, Contains(HasSubstr("installed_apps=\"3\"")));

    // With the third game installed as well nothing would be left, and the full list is shown
    // again from its start.
    std::get<std::string>(phone->results["tovaroLib.Packages"]) += "com.tovaro.zuzzle;";
    EXPECT_TRUE(launch().sees("v2_mimbo.png"));
}

TEST_F(BannerTest, AnswerAfterTheMenuHasGoneOnlyFillsTheCache) {
    serve_games({"a", "b"});
    options.scene = "";
    // Set up by hand, since launch() would have the list answered before the menu can be taken
    // away.
    Harness run(options);
    run.context.go_to("menu");
    run.engine.settle();
    EXPECT_THAT(run.find_all(dot), SizeIs(5)) << "while the list is on its way";
    run.engine.scenes.current()->destroy();
    for (int second = 0; second < 3; ++second) {
        run.net();
        run.wait(1s);
    }
    EXPECT_TRUE(has("crosspromo.json") && has("v2_a-hd.png"));
    // The picture for "b" would come a second after the first, but with the menu gone it is no
    // longer fetched.
    EXPECT_FALSE(has("v2_b-hd.png") || run.find("v2_a.png"));
    EXPECT_THAT(run.system.errors, IsEmpty());
}

/// The banner alone, on resources that hold no more than each case gives it.
class BannerPartsTest : public BareGameTest {
protected:
    BannerPartsTest() {
        write_image(std::string("images/ui_crosspromotion/") + dot, 8, 8, colors::white);
    }

    // Makes a list of `games` entries named g1, g2 and so on, the first `pictured` of which have a
    // picture. The folder is emptied first, so nothing remains from the case before.
    void write_default_list(int games, int pictured) {
        std::filesystem::remove_all(resources() / "cross_v2");
        for (const char* part : {"more_tovaro_games.png", "arrow.png", "arrow_squeezed.png"}) {
            write_image(std::string("cross_v2/") + part, 8, 8, colors::white);
        }
        // The title and arrow images are there even without a list, so a missing title is due to
        // the list alone.
        if (games < 0) return;
        nlohmann::json list = nlohmann::json::array();
        for (int game = 1; game <= games; ++game) {
            const std::string id = "g" + std::to_string(game);
            list.push_back({{"app_id", id},
                            {"url_store", "store.example/get?id=" + id},
                            {"url_icon", "cdn/icons/" + id + ".png"},
                            {"url_icon_hd", "cdn/icons/" + id + "-hd.png"}});
            if (game <= pictured) write_image("cross_v2/v2_" + id + ".png", 8, 8, colors::white);
        }
        write_file("cross_v2/crosspromo_play.json", list.dump());
    }
};

TEST_F(BannerPartsTest, TitleNeedsAListAndTheArrowsTwoPictures) {
    struct Case {
        const char* name;
        int games;  // in the default list; -1: there is none
        int pictured;
        bool title;
        bool arrows;
    };
    // The title depends on the list and the arrows on the pictures: two listed games with one
    // picture leave nothing to turn to.
    for (const auto& [name, games, pictured, title, arrows] :
         {Case{"no list", -1, 0, false, false},
          {"no picture", 2, 0, true, false},
          {"one picture", 2, 1, true, false},
          {"two pictures", 2, 2, true, true}}) {
        write_default_list(games, pictured);
        Context& context = start();
        BannerPromotion banner(context);
        banner.init({.parent_group = &game->engine.stage.root});
        game->wait(100ms);
        EXPECT_EQ(game->find("more_tovaro_games.png").has_value(), title) << name;
        EXPECT_EQ(game->find_all("arrow.png").size(), arrows ? 2 : 0) << name;
        // No scene owns this banner, so it is taken down by hand before the next start().
        banner.destroy();
    }
}

TEST_F(PromotionTest, OnlyAWholePictureIsKeptAndOneThatWillNotLoadIsSkippedAndFetchedAgain) {
    // The first round tests the banner, whose files begin with "v2_", and the second the carousel,
    // whose files have no prefix. The names differ, so the rounds do not share pictures.
    for (const std::string prefix : {"v2_", ""}) {
        options.target = prefix.empty() ? Target::amazon : Target::play;
        serve_games({"missing", "page", "vast", "good", "rotten", "cut"});
        // The body is a proper picture, so it is the status that rules it out.
        serve_picture("missing", {.status = 404, .body = png()});
        serve_picture("page", {.body = "<html>Please log in</html>"});
        serve_picture("vast", {.body = png(5000, 1)});
        serve_picture("cut", {.body = png(), .delivery = LoopbackServer::Delivery::cut_off});
        launch();
        // Time for six downloads at one a second, and one second over.
        pass_seconds(7);
        for (const char* id : {"missing", "page", "vast", "cut"}) {
            EXPECT_FALSE(has(prefix + id + "-hd.png")) << prefix << id;
        }

        // Spoils a stored picture that had arrived whole. The next run passes over it and shows
        // "good", and the run after that has fetched it anew.
        write(prefix + "rotten-hd.png", "rubbish");
        serve_games({"rotten", "good"});
        launch(day).wait(600ms);
        EXPECT_TRUE(game->sees(prefix + "good.png"));
        launch().wait(600ms);
        EXPECT_TRUE(game->sees(prefix + "rotten.png"));
    }
}

TEST_F(PromotionTest, ServerCannotNameAnyFileButAPicture) {
    serve_games({"good"});
    Json games = Json::array();
    for (const std::string& name :
         Texts{"coins.dat", "..", "", "a\\b.png", "c:d.png", std::string("coins.dat\0.png", 14)}) {
        games.push_back(entry_with("bad", "url_icon_hd", "cdn/icons/" + name));
    }
    games.push_back(entry("good"));
    serve_list({.body = Json{{"games", games}}.dump()});
    for (const Target target : {Target::play, Target::amazon}) {
        options.target = target;
        launch();
        pass_seconds(2);
        // One request per target: "good" is fetched, and none of the other names leads to a
        // download.
        EXPECT_THAT(take_requests("cdn"), ElementsAre(HasSubstr("good-hd.png")));
    }
}

TEST_F(PromotionTest, NoAnswerOrCacheFileBreaksTheMenu) {
    const Texts rubbish{
        "",
        "<html>",
        "[1, [], null]",
        std::string(100'000, '['),
        R"({"version": {}, "rotate_time": -1, "last_update": 1e300, "games": {"a": 1}})",
        R"({"version": "1~x", "rotate_time": 1e-9, "games": [7, {"url_icon": [], "app_id": {}}]})",
        "1:url_icon<=>true~:<=>~version<=>x~last_update<=>1e300~",
        Json{{"games", std::vector<Json>(1500, entry("many"))}}.dump()};
    for (const std::string& text : rubbish) {
        // The same text serves as cache and as answer, so neither can make up for the other. The
        // two .json files belong to the banner and the two .data files to the carousel.
        for (const char* file : {"crosspromo.json", "crosspromo_version.json", "crossPromo.data",
                                 "crossPromoVersion.data"}) {
            write(file, text);
        }
        serve_list({.body = text});
        for (const Target target : {Target::play, Target::amazon}) {
            options.target = target;
            // The carousel falls back on its default games after 10 s, hence 11. The banner just
            // has to come through the run.
            launch().wait(11s);
            EXPECT_TRUE(target == Target::play || game->sees("mimbo.png")) << text.substr(0, 80);
        }
    }
}

TEST_F(CarouselTest, AsShippedShowsEachStoresDefaultGamesAfterTenSeconds) {
    for (const auto& [target, page] : std::map<Target, std::string>{
             {Target::amazon, "https://amazon.store.example/gp/mas/dl/android?p=com.tovaro.zuzzle"},
             {Target::itunes, "https://apps.store.example/app/zuzzle"},
             {Target::windows, "zune:windows.store.example/navigate?appid=com.tovaro.zuzzle"}}) {
        // With the parental gate off a tap goes straight to the store page.
        options = {.target = target, .adjust = [](Settings& s) { s.parental_gate = false; }};
        launch().wait(9500ms);
        EXPECT_THAT(game->find_all(dot), SizeIs(5));
        game->wait(500ms);
        EXPECT_FALSE(game->find(dot));
        EXPECT_EQ(x_of("mimbo"), 29);

        // A finger's tremble makes so short a row jump to the middle.
        const Vec2 place = game->middle_of("zuzzle.png") - Vec2{15, 0};
        game->down(place);
        game->move(place + Vec2{1, 0});
        game->up();
        EXPECT_THAT(game->system.opened, ElementsAre(page));
    }
}

TEST_F(CarouselTest, FetchesItsIconsThenServesTheCacheForAWeek) {
    serve_games({"a", "b"});
    launch().wait(500ms);
    EXPECT_TRUE(game->sees("a.png") && game->sees("b.png"));
    EXPECT_THAT(take_requests("web"),
                ElementsAre("/cooking_games/list.php?store=amazon&app=dovrana&version=0"));
    EXPECT_THAT(take_requests("cdn"),
                UnorderedElementsAre("/new_icons/a-hd.png", "/new_icons/b-hd.png"));

    // One minute short of a week, so the stored list still counts.
    EXPECT_TRUE(launch(7 * day - 60).sees("a.png"));
    EXPECT_THAT(take_requests("web"), IsEmpty());

    // The body names a newer version, but the status makes it a failure: the requests go on saying
    // version 7.
    serve_list({.status = 500, .body = R"({"version": 9})"});
    launch(60);
    // 22 rounds leave room for more requests than the 20 expected, so the count shows that the
    // game gives up by itself.
    for (int check = 0; check < 22; ++check) pass(500ms);
    EXPECT_TRUE(game->sees("a.png"));
    EXPECT_EQ(take_requests("web"),
              Texts(20, "/cooking_games/list.php?store=amazon&app=dovrana&version=7"));

    // The same version without games means that nothing has changed. The stored games stay and
    // their week starts again, so the two launches make one request.
    serve_list({.body = R"({"version": 7})"});
    launch().wait(500ms);
    EXPECT_TRUE(launch().sees("a.png"));
    EXPECT_THAT(take_requests("web"), SizeIs(1));
}

// The carousel's cache is plain text with ":", "~" and "<=>" between its parts, so a value holding
// one of them could pass for further fields. A game with one in its address or id is left out; in
// a name they are taken out.
TEST_F(CarouselTest, SeparatorsFromTheServerNeverReachTheCache) {
    serve_games({"a"});
    const Json games{entry_with("b", "url_store", "https://store.example"),
                     entry_with("c", "app_id", "c~1:app_id<=>x"),
                     entry_with("a", "app_name", "Tea: <<=>=>f<~=>or~ two")};
    serve_list({.body = Json{{"version", "1~last_update<=>0"}, {"games", games}}.dump()});
    launch().wait(500ms);

    const LoadSave& files = game->context.load_save;
    const GamesList cached = games_from(files.Load("crossPromo.data").value());
    ASSERT_THAT(cached, SizeIs(1));
    EXPECT_EQ(cached[0].app_name, "Tea for two");
    // The version had separators in it and is stored as 0.
    EXPECT_EQ(files.Load("crossPromoVersion.data")->number("version"), 0);
    EXPECT_TRUE(game->sees("a.png"));
}

TEST_F(CarouselTest, NineUnitsAreATapAndTenAFling) {
    show_eight();
    // The longer move comes first, and the check at the top of the next round shows that it opened
    // nothing. The second wait for "d" starts from where the row has come to rest, so its place is
    // looked up again.
    for (const float distance : {-10.0f, -9.0f}) {
        EXPECT_THAT(game->system.opened, IsEmpty());
        const Vec2 place = game->middle_of("d.png");
        game->down(place);
        game->slide(place + Vec2{distance, 0});
        game->up();
        game->wait(1s);
    }
    EXPECT_THAT(game->system.opened, ElementsAre("https://store.example/get?id=d"));
}

TEST_F(CarouselTest, RowGlidesOnAfterAFlingAndNeitherEndPassesTheMiddle) {
    show_eight();
    // Leaves the finger down, so that a test can look at the row before it calls up(). One frame
    // is kept back from the slide for that release.
    const auto fling = [this](const std::string& id, float distance, Duration time) {
        const Vec2 place = game->middle_of(id + ".png");
        game->down(place);
        game->slide(place + Vec2{distance, 0}, time - frame_time);
    };
    // Gliding needs a listener for each frame; the same count afterwards shows that it was removed
    // when the row stopped.
    const std::size_t listeners = game->engine.census().listeners;

    fling("e", -100, 200ms);
    // The row moves 15 units in the release itself and 6.75 in the next frame, so it is slowing
    // down.
    const float released_at = x_of("e");
    game->up();
    EXPECT_NEAR(x_of("e"), released_at - 15, 0.1);
    game->frame();
    EXPECT_NEAR(x_of("e"), released_at - 15 - 6.75, 0.1);
    game->wait(2s);
    EXPECT_GT(x_of("h"), 160);
    EXPECT_EQ(game->engine.census().listeners, listeners);

    fling("g", -100, 50ms);
    // The drag would carry the last icon further, but it is stopped at the middle, 160. Once let
    // go, the row moves back by 28.
    EXPECT_EQ(x_of("h"), 160);
    EXPECT_EQ(game->find("h.png")->bounds.width(), 52);
    EXPECT_NEAR(game->find("h.png")->bounds.left - game->find("g.png")->bounds.right, 10, 0.01);
    game->up();
    game->wait(2s);
    EXPECT_NEAR(x_of("h"), 160 + 28, 1) << "it springs back";

    // The other end: 600 units to the right are far more than the row has left, and the first icon
    // stops at the middle.
    fling("f", 600, 1s);
    EXPECT_EQ(x_of("a"), 160);
}

TEST_F(CarouselTest, KnowsOfNewAppsOnceBothVersionsAreIn) {
    serve_games({"a"});
    server.route("/web/cooking_games/version.php", {.body = R"({"version": 8})"});
    // A scene without the menu, so the carousel made here is the sole one asking.
    options.scene = "scene_reception";
    Carousel carousel(launch().context);
    // While a version is still unknown the answer is yes. It stays so after the server's 8 has
    // come, as there is no stored list to compare it with.
    EXPECT_TRUE(carousel.newAppsExist());
    game->net();
    EXPECT_THAT(take_requests("web"), Contains("/cooking_games/version.php?store=amazon"));
    EXPECT_THAT(take_requests("cdn"), IsEmpty());
    EXPECT_TRUE(carousel.newAppsExist());

    // The list arrives with version 8 as well; the two now agree, and nothing is new.
    serve_games({"a"}, {{"version", 8}});
    carousel.init({});
    game->net();
    game->wait(500ms);
    EXPECT_EQ(x_of("a"), 160);
    EXPECT_FALSE(carousel.newAppsExist());
    // No scene owns this carousel, so the test has to end it.
    carousel.destroy();
}

}  // namespace
}  // namespace dovrana
