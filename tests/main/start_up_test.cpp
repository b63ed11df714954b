/*
 * Pins down the order of start-up and what survives when a part of it fails. Stub modules write
 * their names into the same list as the analytics calls, so one comparison covers the order of
 * both. Changes to `options`, `broken` or the disk take effect at the next start(), which is why
 * several tests start more than once. The later tests turn to the printed output and to the
 * session record.
 */
#include "support/bare_game.hpp"
#include "toolkit/game_scene.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using namespace testing;

/// Every module notes its turn among the calls to the analytics services.
class StartUp : public BareGameTest {
protected:
    StartUp() {
        options.scene = "menu";
        // Switches on the optional services, so that the full sequence can be seen; a test that
        // clears `adjust` falls back to the plain settings.
        options.adjust = [](Settings& settings) {
            settings.push_notifications = settings.game_services_enabled = true;
            settings.google_analytics = true;
            settings.gaId = "UA-1";
        };
        options.modules.lib_notification = [this](Context& context) {
            // Checked from inside the module: the session must have been read before notifications
            // are set up.
            EXPECT_TRUE(context.reopened && context.session.first_run);
            return load("lib_notification");
        };
        options.modules.lib_ads = [this](Context& context) {
            // The music can't be had yet when the ads module loads, but it can when the menu is
            // made, so the sounds become available between these two steps.
            EXPECT_FALSE(context.sounds.load_sound("bg_music"));
            return load("lib_ads");
        };
        options.modules.scenes = [this](Context& context) {
            context.engine().scenes.define("menu", [&](Group& parent) -> Scene& {
                EXPECT_TRUE(context.sounds.load_sound("bg_music"));
                load("menu");
                return parent.add<GameScene>(context, "menu");
            });
            return nullptr;
        };
        options.modules.gamenetworks = [this](Context&) { return load("gamenetworks"); };
    }

    // Throws before it notes the call, so a broken module leaves no trace in the list.
    std::shared_ptr<NoAds> load(const std::string& module) {
        if (module == broken) throw std::runtime_error("broken");
        analytics.calls.push_back(module);
        return std::make_shared<NoAds>();
    }

    std::string broken;
};

TEST_F(StartUp, BringsTheModulesUpInOrderAndFadesTheMenuIn) {
    const Context& context = start();
    // The menu is made before gamenetworks loads, so a slow or failing last module can't keep the
    // scene from being created.
    EXPECT_THAT(take_reports(),
                ElementsAre("lib_notification", "google.init(Dovrana, UA-1)", "firebase.init()",
                            "firebase.SetDebugMode(false)", "lib_ads", "menu", "gamenetworks"));
    EXPECT_TRUE(game->engine.particles.auto_updating());
    EXPECT_EQ(context.console.font_size, 6);
    EXPECT_EQ(context.density.suffix, "-hd");

    // After 80 ms the change is still running, and one more frame ends it. The screen is logged
    // only then, which is why these reports are missing from the first list.
    game->wait(80ms);
    EXPECT_TRUE(game->engine.scenes.is_changing());
    game->frame();
    EXPECT_THAT(take_reports(),
                ElementsAre("google.logScreenName(menu)", "firebase.LogScreen(menu)"));
}

TEST_F(StartUp, SkipsWhatTheBuildHasSwitchedOff) {
    // On this target both analytics services and gamenetworks drop out, even though the settings
    // ask for them.
    options.target = Target::amazon;
    start();
    EXPECT_THAT(take_reports(), ElementsAre("lib_notification", "lib_ads", "menu"));

    options.target = Target::play;
    // Without the adjustments notifications, Google Analytics and gamenetworks go, while Firebase
    // stays: it depends on the target and not on these settings.
    options.adjust = {};
    start();
    EXPECT_THAT(take_reports(),
                ElementsAre("firebase.init()", "firebase.SetDebugMode(false)", "lib_ads", "menu"));
}

TEST_F(StartUp, ReachesTheMenuThoughAModuleFails) {
    for (const char* module : {"lib_notification", "lib_ads", "gamenetworks"}) {
        broken = module;
        Context& context = start();
        EXPECT_THAT(take_errors(), ElementsAre("unhandled error in start-up: broken"));
        EXPECT_TRUE(game->wait_for_scene("menu", 1s)) << module;
        // `lib_ads` must be usable even when its own module threw; a call on it then simply
        // reports that no ad was shown.
        EXPECT_FALSE(context.lib_ads->show_interstitial("change_scene"));
    }
}

TEST_F(StartUp, PrintsOnlyTheBannerInAReleaseBuild) {
    for (const auto& [target, version] : {std::pair{Target::play, "1.13.p"},
                                          {Target::amazon, "1.13.a"},
                                          {Target::itunes, "1.13.i"},
                                          {Target::windows, "1.13.w"}}) {
        options.target = target;
        start();
        // Long enough for the menu to come up, so that a stray line printed after start-up would
        // be caught too.
        game->wait(3s);
        EXPECT_THAT(take_printed(),
                    ElementsAre("Xxxxxxxxxxxxx Dovrana " + std::string(version) + " - " +
                                game->system.info().build + " xxxxxxxxxxxxxX"));
    }
}

TEST_F(StartUp, PrintsTheRecordAndItsStepsInADebugBuild) {
    options.debug = true;
    start();
    const auto lines = take_printed();
    EXPECT_THAT(lines.at(0), StartsWith("Xxxxxxxxxxxxx"));
    EXPECT_THAT(lines, IsSupersetOf({"[first_run] => 1800000000",
                                     "UTILS (1800000000): init_google_analytics",
                                     "UTILS (1800000000): init_firebase"}));
}

TEST_F(StartUp, WritesTheDefaultRecordOnTheFirstRunAndOverAnUnreadableOne) {
    // The time of the first run is the test clock's fixed start, so the whole record can be
    // compared exactly.
    const auto defaults = nlohmann::json::parse(R"({
        "suggestions": [], "vacation_suggestions": [], "music": true, "sound": true,
        "music_volume": 0.5, "sound_volume": 1, "music_index": 1, "show_video": true,
        "notifications": true, "gpgs": true, "first_run": 1800000000})");
    start();
    EXPECT_EQ(nlohmann::json::parse(read_document("session.dat")), defaults);

    // With its closing brace this is well-formed JSON, an object holding arrays nested 100,000
    // deep. It stands for input that could exhaust the stack of a recursive reader. The other
    // texts are empty, cut short, not UTF-8, or valid JSON that is no object.
    const std::string abyss = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         std::vector<std::string>{"", "{\"music\": fa", "42", "null", "[1]", "\xff", abyss + "}"}) {
        write_document("session.dat", text);
        start();
        EXPECT_EQ(nlohmann::json::parse(read_document("session.dat")), defaults)
            << text.substr(0, 20);
    }
}

TEST_F(StartUp, GoesOnWithAReadOnlyDocumentsFolder) {
    disk.make_read_only();
    Context& context = start();
    EXPECT_TRUE(game->wait_for_scene("menu", 1s));
    // The change can only live in memory now: the folder must stay empty, without even a partial
    // file.
    context.sounds.toggleMusic(false);
    context.utils.showRateDialog = true;
    EXPECT_FALSE(context.utils.rateDialog());
    EXPECT_TRUE(std::filesystem::is_empty(game->documents));

    disk.heal();
    EXPECT_TRUE(context.utils.saveSession());
    // The default is true, so false here proves that the value kept in memory was written once the
    // disk worked, and read back by a new game.
    EXPECT_FALSE(start().session.music);
}

}  // namespace
}  // namespace dovrana
