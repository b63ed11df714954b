/*
 * Tests the privacy notice that the menu shows when the server has a message. launch_with() sets
 * the server's answer and starts a run; the game asks for the message, puts up a strip with the ad
 * banner hidden, and reports the opening to the server. A marker file among the documents then
 * stops later runs from asking, so a test that wants another notice has to remove it first.
 */
#include "services/online.hpp"

namespace dovrana {
namespace {

using testing::ElementsAre;

constexpr const char* marker = "gdpr_notice.json";
// The first folder is the host, as OnlineTest sends every host to one server.
constexpr const char* path = "/privacy/get_gdpr_config.php";
constexpr const char* close_button = "cancel.png";

class PrivacyNoticeTest : public OnlineTest {
protected:
    struct Ads : NoAds {
        void hide_banner(bool, bool) override { calls.push_back("hide"); }
        bool show_banner(bool, bool) override {
            calls.push_back("show");
            return true;
        }
        Texts calls;
    };

    PrivacyNoticeTest() {
        // One recorder serves all runs of a test, so its calls add up across launches.
        options.modules.lib_ads = [this](Context&) { return ads; };
    }

    // The route must stand before launch(), which already has the first request answered. The
    // further 100 ms let the notice appear and its "open" report go out and be answered.
    Player& launch_with(const Json& answer) {
        std::filesystem::remove(documents.path() / marker);
        server.route(path, {.body = answer.dump()});
        launch();
        pass(100ms);
        return *game;
    }

    Rect strip() const { return game->find("rect").value().bounds; }

    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
};

TEST_F(PrivacyNoticeTest, ShowsLinksClosesAndIsNeverAskedForAgain) {
    // "\\n" reaches the game as a backslash and an n, which it turns into a line break. The strip
    // is 36 high: 23 for one line and 13 for the second.
    Player& player = launch_with(
        {{"t", "We care\\nTap here"}, {"y", 20}, {"pp", "https://p.example"}, {"n", 1}});
    const std::string request =
        "/get_gdpr_config.php?store=play&app=dovrana&bid=com.tovaro.dovrana&fv=0";
    EXPECT_THAT(take_requests("privacy"), ElementsAre(request, request + "&action=open"));
    EXPECT_EQ(player.saved(marker), (Json{{"seen", true}}));
    EXPECT_EQ(strip(), (Rect{0, -24, 320, 12}));
    EXPECT_EQ(player.find("Tap here")->position.y - player.find("We care")->position.y, 13);

    // Button 1 closes the question and opens nothing; button 2 opens the link, hence a single
    // address below.
    for (const int button : {1, 2}) {
        player.tap_on("Tap here");
        ASSERT_TRUE(player.engine.alerts.answer(button));
    }
    EXPECT_THAT(player.system.opened, ElementsAre("https://p.example"));

    player.tap_on(close_button);
    pass(100ms);
    EXPECT_FALSE(player.find("We care") || player.engine.alerts.open());
    EXPECT_THAT(ads->calls, ElementsAre("hide", "show"));
    launch();
    EXPECT_THAT(take_requests("privacy"), ElementsAre(request + "&action=close"));
}

TEST_F(PrivacyNoticeTest, GoesByItselfOrWithTheMenu) {
    // 100 ms in launch_with() and 4600 here make 4700, short of the 5000 asked for; 400 more go
    // past it.
    launch_with({{"t", "Hello"}, {"ttc", 5000}}).wait(4600ms);
    EXPECT_EQ(strip().height(), 23);
    game->wait(400ms);
    EXPECT_FALSE(game->find("Hello"));

    launch_with({{"t", "Hello\\n"}});
    EXPECT_EQ(strip().height(), 36);
    leave_menu();
    EXPECT_FALSE(game->find("Hello"));
    EXPECT_THAT(ads->calls, ElementsAre("hide", "show", "hide", "show"));
}

TEST_F(PrivacyNoticeTest, OddValuesStillGiveAStripThatFitsAndASafeLink) {
    const std::string wide(120, 'w');
    Player& player = launch_with(
        {{"t", wide}, {"y", 1e300}, {"ttc", Json::array()}, {"pp", "file:///etc/passwd"}});
    // The line is shrunk to fit, the huge offset is held to the screen, and a link that is no web
    // address gives way to the game's own policy page.
    EXPECT_NEAR(player.find(wide)->bounds.width(), 290, 0.1);
    EXPECT_EQ(strip().bottom, 524);
    player.tap_on(wide);
    player.engine.alerts.answer(2);
    EXPECT_THAT(player.system.opened, ElementsAre("https://web/privacy-policy.shtml"));
}

TEST_F(PrivacyNoticeTest, OnlyAMessageThatWasSeenOrTheAllClearEndsTheNotice) {
    using enum LoopbackServer::Delivery;
    // Some of these bodies would count if they came whole and with status 200, such as "e", which
    // is the all-clear. None may leave a marker, so each launch asks again.
    for (const LoopbackServer::Reply& reply :
         std::vector<LoopbackServer::Reply>{{500, R"({"t": "Internal error"})"},
                                            {404, R"({"t": "e"})"},
                                            {200, R"({"error": "busy"})"},
                                            {200, R"({"t": {}})"},
                                            {200, "<html>"},
                                            {200, Json{{"t", std::string(100'000, 'x')}}.dump()},
                                            {.body = R"({"t": "Hello"})", .delivery = cut_off}}) {
        server.route(path, reply);
        launch().wait(200ms);
        EXPECT_FALSE(game->find(close_button) || has(marker)) << reply.body.substr(0, 40);
    }

    server.route_to(path, [](const LoopbackServer::Request& request) {
        // The message arrives but the report of its opening fails, so the notice is shown and yet
        // not marked as seen.
        return LoopbackServer::Reply{
            .body = R"({"t": "Hello", "n": 1})",
            .delivery = request.target.ends_with("open") ? cut_off : whole};
    });
    launch();
    pass(100ms);
    EXPECT_TRUE(game->sees("Hello"));
    EXPECT_FALSE(has(marker));

    EXPECT_FALSE(launch_with({{"t", "e"}}).find(close_button));
    EXPECT_TRUE(has(marker));
}

TEST_F(PrivacyNoticeTest, IsAskedForOnceARunAndNotAwaitedBeyondTheMenu) {
    server.route(path, {.delivery = LoopbackServer::Delivery::never});
    // Started without launch(), which would wait on the network before the menu can be left.
    game.emplace(options);
    leave_menu();
    game->net();
    EXPECT_EQ(game->engine.network.in_flight(), 0);

    server.route(path, {.body = R"({"t": "Hello"})"});
    // The server would answer now, so the absence of a notice shows that the second visit to the
    // menu does not ask.
    game->context.go_to("menu");
    pass(200ms);
    EXPECT_FALSE(game->find("Hello"));
}

}  // namespace
}  // namespace dovrana
