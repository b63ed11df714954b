/*
 * Checks the small functions of Utils: conversions, trimming of texts, printing of tables, the
 * loading signs and the simulated advertisement. The pure conversions are compared by value; what
 * shows on the stage is looked up by its text or picture. The tests build their own game where
 * settings, target or the debug switch matter.
 */
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "harness/harness.hpp"
#include "support/scoped_variable.hpp"
#include "support/skips.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using namespace testing;
using nlohmann::json;

class SmallHelpers : public Test {
protected:
    Text& new_text(const std::string& text) {
        return game.engine.stage.root.new_text(text, {}, content_center);
    }

    Harness game{{.scene = "", .modules = {}}};
    Utils& utils = game.context.utils;
};

TEST_F(SmallHelpers, ConvertColoursTimesAndLists) {
    EXPECT_THAT(Utils::rgb_to_unit({255, 0, 128}), FieldsAre(1, 0, FloatNear(0.502f, 0.001f), 1));
    // Channels left out count as full, not as zero.
    EXPECT_EQ(Utils::rgb_to_unit({0}), (Color{0, 1, 1, 1}));

    // Hours are not cut at 24 or at two digits: 360610 is 100 hours and 610 seconds. Negative
    // times show as zero.
    for (const auto& [seconds, text] : {std::pair{59, "0:00:59"},
                                        {3725, "1:02:05"},
                                        {36'000, "10:00:00"},
                                        {360'610, "100:10:10"},
                                        {-5, "0:00:00"}}) {
        EXPECT_EQ(Utils::formatTime(seconds), text);
    }

    const json list = {1, "two", nullptr};
    // Types count, so the text "1" is not the number 1. A null is not found even where the list
    // holds one, and something that is no list gives false.
    EXPECT_TRUE(Utils::in_array("two", list));
    EXPECT_FALSE(Utils::in_array("1", list));
    EXPECT_FALSE(Utils::in_array(nullptr, list));
    EXPECT_FALSE(Utils::in_array(1, 1));

    // The fifth number has no partner and is dropped.
    const Line& line = utils.draw_outline({1, 2, 3, 4, 5});
    EXPECT_THAT(line.points, ElementsAre(Vec2{1, 2}, Vec2{3, 4}));
    EXPECT_THAT(Utils::polygon2outline(line.points), ElementsAre(1, 2, 3, 4));
}

TEST_F(SmallHelpers, AskThePlatform) {
    EXPECT_EQ(utils.base64_encode("Dovrana"), "RG92cmFuYQ==");
    // Bytes that are not valid UTF-8 must come back unchanged. 1000 is 333 times 3 and one more,
    // so the padding is tested too.
    const std::string long_text(1000, '\xfe');
    EXPECT_EQ(utils.base64_decode(utils.base64_encode(long_text)), long_text);

    EXPECT_EQ(utils.get_sfx_suffix(), ".ogg");
    const Harness apple({.scene = "", .target = Target::itunes, .modules = {}});
    EXPECT_EQ(apple.context.utils.get_sfx_suffix(), ".caf");
}

TEST_F(SmallHelpers, AskThePlatformForTheTimeZone) {
    SKIP_UNLESS_TZ_SETS_THE_ZONE();
    // In TZ the sign is reversed: -5:30 lies east of UTC, and 5.5 times 3600 gives 19800 seconds.
    const ScopedVariable zone("TZ", "EAST-5:30");
    EXPECT_EQ(utils.get_timezone(), 19'800);
}

TEST_F(SmallHelpers, TrimATextByWholeLettersFromTheEdgeThatStays) {
    for (const auto& [align, across] :
         {std::pair{TextAlign::left, 0.0f}, {TextAlign::center, 0.5f}, {TextAlign::right, 1.0f}}) {
        Text& text = new_text("A rather long caption");
        const float edge = text.bounds().point(across, 0).x;
        Utils::trim_new_text(text, {.width = 60, .align = align});
        // The lower limit shows that no more is cut than needed.
        EXPECT_THAT(text.width, AllOf(Gt(45), Le(60)));
        EXPECT_NEAR(text.bounds().point(across, 0).x, edge, 0.01);
    }

    // Each é takes two bytes in UTF-8, so a cut by bytes could split one. A text that just fits
    // stays whole and gets no suffix.
    Text& accented = new_text("éééééééééééé");
    Utils::trim_new_text(accented, {.width = accented.width, .suffix = "..."});
    EXPECT_EQ(accented.text(), "éééééééééééé");
    // 0.3 of twelve letters is 3.6, so three whole letters stay before the suffix.
    Utils::trim_new_text(accented, {.width = accented.width * 0.3f, .suffix = "..."});
    EXPECT_EQ(accented.text(), "ééé...");

    // Not one letter fits in a width of 1. The trimming gives up with 19 of the 120 left.
    Text& endless = new_text(std::string(120, 'i'));
    Utils::trim_new_text(endless, {.width = 1});
    EXPECT_THAT(endless.text(), SizeIs(19));
}

TEST(PrintR, NestsTablesAndIsSilentInAReleaseBuild) {
    for (const bool debug : {true, false}) {
        Harness game({.scene = "", .debug = debug, .modules = {}});
        game.system.printed.clear();
        // The outer list holds pairs that start with a text, so it becomes a JSON object; the
        // inner one starts with a number and becomes an array. Its elements are printed counting
        // from 1.
        game.context.utils.print_r({{"a", {0.5, "x"}}, {"b", true}}, "T");
        game.context.utils.print_r(7);
        std::vector<std::string> lines{"T    [a] => {", "T        [1] => 0.5", "T        [2] => x",
                                       "T    }",        "T    [b] => true",    "7"};
        if (!debug) lines.clear();
        EXPECT_EQ(game.system.printed, lines);
    }
}

TEST_F(SmallHelpers, ShowOneLoadingTextAndTheIndicator) {
    utils.show_loading(true);
    // Calls are not counted: the second adds no text, and one call with false removes it.
    utils.show_loading(true);
    ASSERT_THAT(game.find_all("Loading..."), SizeIs(1));
    EXPECT_EQ(utils.loading_img->position(), content_center);
    utils.show_loading(false);
    EXPECT_FALSE(game.find("Loading...") || utils.loading_img);

    for (const bool shown : {true, false}) {
        utils.loading_screen(shown);
        EXPECT_EQ(game.engine.alerts.shows_activity_indicator(), shown);
    }
    EXPECT_THAT(game.system.errors, IsEmpty());
}

TEST(FakeBanner, NeedsBothSettingsAndReplacesTheOneBefore) {
    for (const auto& [simulate, ads] : {std::pair{true, true}, {true, false}, {false, true}}) {
        const auto adjust = [simulate = simulate, ads = ads](Settings& settings) {
            settings.simulateAds = simulate;
            settings.showAds = ads;
        };
        Harness game({.scene = "", .adjust = adjust, .modules = {}});
        Utils& utils = game.context.utils;
        const float top = game.context.visible_area.top;
        int touches = 0;
        utils.simulateAds([&](const Touch& touch) { touches += touch.began(); });
        const auto banner = game.find("tovaro_banner-vertical.png");
        ASSERT_EQ(banner.has_value(), simulate && ads);
        if (!banner) continue;
        // The banner is 360 wide and stands out by 20 on either side of the 320 of the content.
        EXPECT_EQ(banner->bounds, Rect::at({-20, top}, {360, 50}));
        game.tap(banner->bounds.center());
        EXPECT_EQ(touches, 1);

        // The stage must hold this one picture alone, so the banner before it has been removed.
        utils.simulateAds({}, true);
        EXPECT_THAT(game.engine.stage.look(),
                    ElementsAre(Field(&Sighting::bounds, Rect::at({0, top}, {320, 50}))));
        utils.removeSimulateAds();
        EXPECT_THAT(game.engine.stage.look(), IsEmpty());
    }
}

}  // namespace
}  // namespace dovrana
