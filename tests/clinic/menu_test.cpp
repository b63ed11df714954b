/*
 * Plays the title scenes through a simulated player and checks where taps lead, what the music
 * does and how links and promotions open. Each launch ends the running game and starts another on
 * the same documents folder, with the clock carried on, so a second launch in a test acts as a
 * restart. Options and services are read at the launch, so a test has to set them before it.
 */
#include "clinic/hub.hpp"

namespace dovrana {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using MenuTest = HubTest;

// Notes what the game does with a promotion. The params are filled by init and emptied by destroy,
// so a test can tell from them whether the promotion is running.
struct Promotion : CrossPromotion {
    std::string lib_version() const override { return version; }
    void init(const Params& given) override { params = given; }
    void openDownloadURL(const Item& item) override { opened.push_back(item); }
    void destroy() override { params.reset(); }

    std::string version;
    std::optional<Params> params;
    std::vector<Item> opened;
};

TEST_F(MenuTest, ButtonLogoAndPatientEachLeadToTheReceptionOnceHoweverOftenTapped) {
    for (const Vec2 place : {Vec2{250, 324}, Vec2{100, 31}, Vec2{140, 250}}) {
        // The mediator outlives each launch, so the hooks of the place before must go.
        ads->hooks.clear();
        Player& player = launch("menu");
        EXPECT_TRUE(player.sees("1.13.p"));
        player.back();
        // The extra taps must not start a second transition; ElementsAre would fail on a second
        // "play_button".
        for (int taps = 0; taps < 5; ++taps) player.tap(place);
        EXPECT_TRUE(player.wait_for_scene("scene_reception", 1s));
        EXPECT_THAT(ads->hooks, ElementsAre("play_button"));
        EXPECT_TRUE(player.is_playing("bg_music"));
    }
}

TEST_F(MenuTest, OnlyThePatientsBodyTheLogoAndTheButtonStartTheGameOnPhoneAndTablet) {
    // Sky and grass all around the patient, inside the box of its soft shadow.
    const std::vector<Vec2> scenery{{200, 200}, {250, 120}, {230, 420}, {40, 250}, {20, 320}};
    for (const ScreenSize screen : {ScreenSize{640, 1136}, {1536, 2048}}) {
        options.host.screen = screen;
        for (const Vec2 place : scenery) {
            Player& player = launch("menu");
            player.wait(500ms);
            // A place outside the shadow's box would pass the test below without proving that the
            // box is ignored.
            ASSERT_FALSE(player.find("shadow.png")->bounds.empty());
            EXPECT_TRUE(player.find("shadow.png")->bounds.contains(place));
            player.tap(place);
            EXPECT_FALSE(player.wait_for_scene("scene_reception", 1s))
                << place.x << ", " << place.y << " on " << screen.width;
        }
        for (const std::string_view seen :
             {"top", "shoe_l", "hair", "logo.png", "button_play.png"}) {
            // A new run for each picture, as the tap before has left the menu.
            Player& player = launch("menu");
            player.wait(500ms);
            player.tap_on(seen);
            EXPECT_TRUE(player.wait_for_scene("scene_reception", 1s))
                << seen << " on " << screen.width;
        }
    }
}

// On a return the patient's first frame spans the whole run so far, and starts its idle at once.
TEST_F(MenuTest, ThePatientIsHeardAtOnceOnAReturn) {
    launch("menu").wait(1s);
    game->tap_on("button_play.png");
    ASSERT_TRUE(game->wait_for_scene("scene_reception"));
    // By the return the run has lasted over 11 seconds, which is the span the first frame has to
    // cope with.
    game->wait(10s);
    game->tap_on("home_button.png");
    ASSERT_TRUE(game->wait_until([this] { return game->scene() == "menu"; }, 1s));
    EXPECT_THAT(animation_sounds_during(1s), testing::Not(IsEmpty()));
}

TEST_F(MenuTest, MusicSwitchSurvivesARestartAndPlaysWhenSwitchedOnAgain) {
    launch("menu").tap_on("button_sound_on.png");
    game->wait(400ms);
    EXPECT_FALSE(game->is_playing("bg_music"));

    // Nothing but the documents folder and the host options links this run to the last, so the
    // silence must come from what was saved.
    launch("menu").wait(1s);
    EXPECT_FALSE(game->is_playing("bg_music"));
    game->tap_on("button_sound_off.png");
    game->wait(1500ms);
    EXPECT_TRUE(game->is_playing("bg_music"));
    // Playing alone would also hold for music that is still faint; the gain must be back at its
    // full 1.
    EXPECT_EQ(game->engine.audio.gain(game->context.sounds.channels.bgMusic.channel()), 1);
}

TEST_F(MenuTest, PrivacyPolicyOpensOnlyAfterYes) {
    options.host.deployment = R"({"hosts": {"web": "web.example"}})";
    Player& player = launch("menu");
    // The check at the top runs before each answer, so the second pass proves that answer 1 opened
    // nothing, and the page must come from answer 2.
    for (const int button : {1, 2}) {
        EXPECT_THAT(player.system.opened, IsEmpty());
        player.tap_on("privacy_policy.png");
        ASSERT_NE(player.engine.alerts.open(), nullptr);
        player.engine.alerts.answer(button);
    }
    EXPECT_THAT(player.system.opened, ElementsAre("https://web.example/privacy-policy.shtml"));
}

TEST_F(MenuTest, HostsTheTargetsPromotionBehindTheGateUntilItIsLeft) {
    const auto banner = std::make_shared<Promotion>();
    const auto carousel = std::make_shared<Promotion>();
    banner->version = "v2";
    int notices = 0;
    services = {banner, carousel, [&] { ++notices; }};

    launch("menu");
    // For the default target the banner runs and the carousel must not be started.
    EXPECT_FALSE(carousel->params);
    EXPECT_EQ(banner->params.value().parent_group->to_content(), (Vec2{160, 524 - 37}));
    banner->params->item_callback("store.example/game");
    EXPECT_THAT(banner->opened, ElementsAre(CrossPromotion::Item("store.example/game")));
    EXPECT_EQ(notices, 1);

    // The target takes effect with the next launch, which now has to start the carousel.
    options.target = Target::itunes;
    launch("menu");
    EXPECT_TRUE(game->sees("more_games.png"));
    carousel->params.value().item_callback(2);
    EXPECT_EQ(game->engine.alerts.open()->title, "Adult Verification");
    // Answer 3 must not let the item through the gate.
    game->engine.alerts.answer(3);
    EXPECT_THAT(carousel->opened, IsEmpty());

    game->tap_on("button_play.png");
    ASSERT_TRUE(game->wait_for_scene("scene_reception"));
    // Empty again, which shows that leaving the menu destroyed the promotion.
    EXPECT_FALSE(carousel->params);
}

TEST_F(MenuTest, OlderTitleSceneLeadsToTheReception) {
    for (const char* name : {"dovrana_title.png", "button_play.png"}) {
        // Launched inside the loop, since the first tap leaves the scene.
        launch("splash").tap_on(name);
        EXPECT_TRUE(game->wait_for_scene("scene_reception", 2s)) << name;
    }
}

}  // namespace
}  // namespace dovrana
