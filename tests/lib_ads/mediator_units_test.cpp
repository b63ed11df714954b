/*
 * Checks how the running mediator walks the rows: when it loads, shows, retries and limits
 * interstitials, rewarded videos, banners and panels. A test starts from a cached document, moves
 * the simulated clock and compares the provider calls in order. Answers come either from `answer`,
 * inside the load, or from send(), when the test chooses. Many waits lie just before and just
 * after a timer, so moving a step or adding a wait can change which calls fall into a check.
 */
#include "lib_ads/mediator_fixture.hpp"

namespace dovrana {
namespace {

using namespace testing;

class AdWalk : public MediatorTest {
protected:
    AdWalk() {
        // Rows whose `pid` begins with "x" fail and the others load. The `pid` is read unchecked,
        // so a row must have one.
        answer = [](const Hook& hook) { return !hook.pid->starts_with('x'); };
    }

    bool show(bool force = false) { return ads->show_interstitial("change_scene", force); }
    // The sender is no provider of the document: a close counts whoever it comes from.
    void close() { send(interstitial_event, "anyone", "closed"); }
};

// After a closed ad the next load follows in 5 seconds, or in 10 if it begins a new lap; after a
// failure the next row is asked at once. In the first case `pr` is compared as a number, so 9
// comes before "10" and "soon" goes last, giving A0 B5 C10 and then A20. A failed row sits out 60
// seconds while others serve, and a lap without any ad is followed by 90.
TEST_F(AdWalk, LoadsRowsInTheirOrderAndAtTheirTime) {
    // Each ad is shown and closed as soon as it is loaded. Rows named "x" never load. A load is
    // written with its time in seconds from the first.
    const struct {
        const char* name;
        Lines rows;
        // A row repeats up to its `cap` within a lap: "2" gives A0 A5, "0" skips B, and a list
        // counts as one. Rows with the same text `mid` share one ad per lap, so B is passed over,
        // while the number 0 makes no group. With `fpe` 1 a row does not follow its own provider:
        // B waits for C, or for the end of the lap when the other provider fails.
        std::string loads;
    } cases[] = {
        {"priority, with one that is no number",
         {row("C", "admob", R"("pr": "soon")"), row("B", "admob", R"("pr": "10")"),
          row("A", "admob", R"("pr": 9)")},
         "A0 B5 C10 A20"},
        {"caps",
         {row("A", "admob", R"("cap": "2")"), row("B", "admob", R"("cap": "0")"),
          row("C", "admob", R"("cap": [])")},
         "A0 A5 C10 A20"},
        {"back-off",
         {row("x", "admob"), row("B", "inmobi", R"("cap": 99)")},
         "x0 B0 B5 B10 B15 B20 B25 B30 B35 B40 B45 B50 B55 x60 B60"},
        {"a lap without an ad", {row("x", "admob")}, "x0 x90"},
        {"groups",
         {row("A", "admob", R"("mid": "0")"), row("B", "admob", R"("mid": "0")"),
          row("C", "admob", R"("mid": 0)"), row("D", "admob", R"("mid": 0)")},
         "A0 C5 D10 A20"},
        {"a text and a number are different groups",
         {row("A", "admob", R"("mid": "2")"), row("B", "admob", R"("mid": 2)")},
         "A0 B5 A15"},
        {"a repeat waits for another provider",
         {row("A", "admob"), row("B", "admob", R"("fpe": 1)"), row("C", "inmobi")},
         "A0 C5 B10"},
        {"or for the end of the lap",
         {row("A", "admob"), row("B", "admob", R"("fpe": 1)"), row("x", "inmobi")},
         "A0 x5 B5 A15"},
        {"but only for the number 1",
         {row("A", "admob"), row("B", "admob", R"("fpe": "1")"), row("C", "inmobi")},
         "A0 B5 C10"},
    };
    for (const auto& [name, rows, expected] : cases) {
        std::string loads;
        std::optional<Duration> first;
        Duration elapsed{};
        answer = [&](const Hook& hook) {
            if (!first) first = elapsed;
            loads += *hook.pid + std::to_string(std::lround((elapsed - *first) / 1s)) + ' ';
            return hook.pid != "x";
        };
        start_with(document(rows));
        // The first load comes about 17 seconds in, which leaves some 103 to watch, enough for the
        // repeat at x90.
        for (; elapsed < 120s; elapsed += frame_time) {
            game->frame();
            // Forced, because the ads follow each other within seconds and the gate between shows
            // would hold them back.
            if (ads->is_interstitial_available() && show(/*force=*/true)) close();
        }
        // The walk runs on past the expected part. The added space stops "A2" from matching a load
        // at 20.
        EXPECT_THAT(loads, StartsWith(expected + ' ')) << name;
    }
}

// Each failure is reported before perform() returns. Asking for the next row from within that
// event would nest 20'000 calls deep, so the mediator has to get through them without growing the
// stack, and with no wait in between.
TEST_F(AdWalk, ThousandsOfRowsMayFailFromInsideTheirLoads) {
    for (const std::string type : {"interstitial", "banner", "panel"}) {
        options.adjust = [](Settings& build) { build.banners_disabled = false; };
        Lines rows(20'000, row("x", "admob", R"("ty": ")" + type + '"'));
        rows.push_back(row("A", "admob", R"("ty": ")" + type + '"'));
        start_walking(rows);
        ASSERT_EQ(calls.size(), rows.size());
        EXPECT_EQ(calls.back(), "load_" + type + " A");
    }
}

TEST_F(AdWalk, OnlyTheAwaitedAnswerCountsAndAStaleSuccessPermitsAShow) {
    answer = nullptr;
    start_walking({row("A", "admob", R"("cap": 2)"), row("B", "inmobi")});
    // Admob's row A is the one being awaited, so neither answer from inmobi changes anything.
    send(interstitial_event, "inmobi", "preload", true);
    send(interstitial_event, "inmobi", "preload", false);
    EXPECT_FALSE(ads->is_interstitial_available());
    send(interstitial_event, "admob", "preload", true);
    // The failure comes after the success and does not take the loaded ad back.
    send(interstitial_event, "admob", "preload", false);
    EXPECT_TRUE(show());
    EXPECT_EQ(take_calls(), (Lines{"load_interstitial A", "show_interstitial A"}));

    close();
    EXPECT_EQ(calls_within(6s), Lines{"load_interstitial A"});
    // The second load of A has had no answer; the success sent for the first one still permits the
    // show.
    EXPECT_TRUE(show(/*force=*/true));
}

TEST_F(AdWalk, AShowThatShowsNothingSpendsNothingAndTheWalkGoesOn) {
    start_walking({row("A", "admob"), row("B", "inmobi")});
    int closes = 0;
    game->engine.events.listen(game->context, interstitialClose,
                               [&](const std::monostate&) { ++closes; });
    take_calls();
    shows_nothing = true;
    // The close arrives while the show call is still running, so show() gives false and B is
    // loaded at once, not after the five seconds that follow a real ad.
    EXPECT_FALSE(show());
    EXPECT_EQ(take_calls(), (Lines{"show_interstitial A", "load_interstitial B"}));

    shows_nothing = false;
    EXPECT_TRUE(show()) << "still the first ad of the run, which the gate lets through at once";
    EXPECT_EQ(take_calls(), Lines{"show_interstitial B"});
    // The empty show is not announced to the game as a closed ad.
    EXPECT_EQ(closes, 0);
}

TEST_F(AdWalk, RestsAtAMissingOperationAndPassesABrokenProvider) {
    lacking = {AdOperation::load_video};
    broken = {"inmobi"};
    start_walking({row("A", "unityads", R"("ty": "interstitial_video")"), row("B", "inmobi"),
                   row("C", "admob")});
    take_errors();
    EXPECT_THAT(calls_within(60s), IsEmpty());
    // The walk has rested at A, whose load the provider does not offer. The refused show moves it
    // on: B is passed because its provider failed to start, and C is loaded within the same call.
    EXPECT_FALSE(show());
    EXPECT_EQ(take_calls(), Lines{"load_interstitial C"});
}

TEST_F(AdWalk, ShowsOnlyByAnAllowedNameOnceTheUnitCanServe) {
    // The names are split at commas and lose their white space, even the tab inside
    // "change_\tscene". The blank entries do not make an empty name allowed.
    start_with(document({row("A", "admob")}, R"("h": " first ,, change_\tscene,")"));
    game->wait(16800ms);
    // Too early: the unit begins about 17 seconds after the settings are applied, and a show
    // before that must not set off a load either.
    EXPECT_FALSE(show());
    EXPECT_THAT(calls, IsEmpty());
    game->wait(400ms);
    EXPECT_FALSE(ads->show_interstitial("play_button"));
    EXPECT_FALSE(ads->show_interstitial(""));
    EXPECT_TRUE(show());

    // A list without a single name leaves nothing that could show an ad, so no provider is
    // started.
    start_with(document({row("A", "admob")}, R"("h": ",,")"));
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(AdWalk, TheGateCountsFromTheLastCloseOrFromTheStart) {
    start_with(document({row("A", "admob", R"("cap": 9)")}, R"("tba": "30")"));
    game->wait(18s);
    EXPECT_TRUE(show());
    game->wait(10s);
    close();
    // Counted from the close: 29 seconds after it are already 39 after the show, and the gate
    // still holds. At 30 it opens.
    game->wait(29s);
    EXPECT_FALSE(show());
    game->wait(1s);
    EXPECT_TRUE(show());
    EXPECT_THAT(read_document("lib_ads_data.json"),
                HasSubstr("\"last_suspend\":" + std::to_string(game->system.now())));

    start_with(document({row("A", "admob", R"("s": "0")")}, R"("tba": "-1")"));
    game->wait(58s);
    // Here the first ad has to wait too, refused at 58 seconds and let through at 60. Asking twice
    // shows that a refusal does not open the gate.
    EXPECT_FALSE(show());
    EXPECT_FALSE(show());
    game->wait(2s);
    EXPECT_TRUE(show());
}

TEST_F(AdWalk, EverySeventhSceneChangeAsksForAnAd) {
    start_walking({row("A", "admob")});
    for (int change = 1; change < 7; ++change) EXPECT_FALSE(ads->change_scene("change_scene"));
    // A name that is not allowed gives false and does not use up the seventh change, which the
    // next line still gets.
    EXPECT_FALSE(ads->change_scene("other"));
    EXPECT_TRUE(ads->change_scene("change_scene"));
    EXPECT_EQ(calls.back(), "show_interstitial A");
    game->wait(61s);
    // The count begins again after the show, so a single change is not enough.
    EXPECT_FALSE(ads->change_scene("change_scene"));
}

TEST_F(AdWalk, OnIosTheGameFallsSilentForANetworksAd) {
    options.target = Target::itunes;
    options.adjust = [](Settings& build) {
        build.showAds = true;
        build.ads_provider_mode = "config";
    };
    start_with(document({row("A", "admob")}, "", "itunes"));
    const Audio& audio = game->engine.audio;
    const int music = game->context.sounds.bgMusic("bg_music").channel();
    // The order matters: the round with music on leaves it playing, which the second round needs
    // for its first check.
    for (const bool music_is_on : {true, false}) {
        game->context.session.music = music_is_on;
        // An ad of "tovaro" leaves the sound alone, unlike the admob one below.
        send(interstitial_event, "tovaro", "displayed");
        EXPECT_TRUE(audio.is_playing(music));
        send(interstitial_event, "admob", "displayed");
        close();
        // Sound returns about a second after the close, so the game is still silent at 0.9 seconds
        // and audible at 1.1. The music comes back only if the player has it on.
        game->wait(900ms);
        EXPECT_FALSE(audio.is_playing(music));
        EXPECT_FLOAT_EQ(audio.master_volume(), 0.0001f);
        game->wait(200ms);
        EXPECT_EQ(audio.is_playing(music), music_is_on);
        EXPECT_EQ(audio.master_volume(), 1);
    }
}

class RewardedVideo : public AdWalk {
protected:
    // The high `cap` lets a single row be loaded again and again in one lap. `more` replaces it
    // and must not be empty, since a comma stands before it.
    static std::string video(const std::string& pid, const std::string& more = R"("cap": 99)") {
        return row(pid, "admob", R"("ty": "rewarded_video", )" + more);
    }
};

TEST_F(RewardedVideo, WorksWithAdsOffAndWaitsAfterAFailure) {
    options.adjust = [](Settings& build) {
        build.showAds = false;
        build.force_show_rewarded = true;
    };
    start_with(document({row("I", "inmobi"), video("x"), video("B")}));
    ads->show_video();
    EXPECT_EQ(calls_within(22800ms), Lines{"load_rewarded_video x"});
    EXPECT_EQ(calls_within(400ms), Lines{"load_rewarded_video B"});

    // The provider no longer has the video it reported as loaded. The check finds this out and B
    // is loaded again three seconds later; asking once more after two seconds does not restart
    // that wait.
    has_video = false;
    EXPECT_FALSE(ads->check_is_video_ready());
    EXPECT_THAT(calls_within(2s), IsEmpty());
    EXPECT_FALSE(ads->is_video_ready());
    EXPECT_EQ(calls_within(1100ms), Lines{"load_rewarded_video B"});
}

TEST_F(RewardedVideo, ReportsHowEachPlaybackEnded) {
    const struct {
        std::optional<bool> ended;
        // A win is reported once and the close adds nothing. A close without an ending counts as
        // lost, and a failed ending followed by a close is reported twice.
        Lines reports;
    } cases[] = {{true, {"won"}}, {std::nullopt, {"lost"}}, {false, {"lost", "lost"}}};

    start_with(document({video("A")}));
    game->wait(21s);
    game->engine.events.listen(game->context, rewarded_video_event, [&](const auto& event) {
        if (event.action == "playback_ended") calls.push_back(event.success ? "won" : "lost");
    });
    for (const auto& [ended, reports] : cases) {
        ads->show_video();
        EXPECT_EQ(take_calls().back(), "show_rewarded_video A");
        send(video_event, "admob", "displayed");
        if (ended) send(video_event, "admob", "playback_ended", *ended);
        send(video_event, "admob", "closed");
        EXPECT_EQ(take_calls(), reports);
        EXPECT_EQ(calls_within(3100ms), Lines{"load_rewarded_video A"});
    }
}

TEST_F(RewardedVideo, IsLimitedByTheHourAndByTheDay) {
    // Entries that are no usable time, and the long past 5, must not count against the limits.
    write_document("lib_ads_data.json", R"({"bonus": ["junk", 1e99, {}, 5]})");
    start_with(document(
        {video("A", R"("cap": 99, "bonus": {"shows_per_hour": 2, "shows_per_day": "3"})")}));
    game->wait(21s);
    // The four seconds cover the three that pass before the next video is loaded.
    const auto watch = [&] {
        if (!ads->is_video_ready("bonus")) return false;
        ads->show_video("bonus");
        send(video_event, "admob", "playback_ended", true);
        game->wait(4s);
        return true;
    };
    EXPECT_TRUE(watch() && watch());
    EXPECT_FALSE(watch());
    EXPECT_TRUE(ads->is_video_ready("other"));
    // An hour on, the first two shows no longer count for the hour, so a third is allowed; the
    // fourth is then stopped by the daily "3". After 23 hours more the first two are over a day
    // old and only the third still counts.
    game->system.pass(1h);
    EXPECT_TRUE(watch());
    EXPECT_FALSE(watch());
    game->system.pass(23h);
    EXPECT_TRUE(watch());
}

class BannersAndPanels : public AdWalk {
protected:
    BannersAndPanels() {
        // Banners are switched on before any start; a test that sets `adjust` itself replaces
        // this.
        options.adjust = [](Settings& build) { build.banners_disabled = false; };
    }

    std::optional<Sighting> border() const { return game->find("lib_ads_banner.png"); }

    // `par` is JSON text inside a JSON string, hence the escaped quotes.
    const std::string banner = R"("ty": "banner", "par": "{\"yAlign\": \"bottom\"}")";
};

TEST_F(BannersAndPanels, ABannerMakesWayForAnAdButStaysHiddenWhenAskedTo) {
    start_walking({row("B", "admob", banner), row("I", "admob", R"("cap": 9)")});
    ASSERT_TRUE(border());
    EXPECT_FLOAT_EQ(border()->bounds.bottom, game->context.visible_area.bottom);
    // A tap on the banner's border must not reach the game beneath it.
    game->engine.stage.touched.connect(game->context, [](const Touch&) { ADD_FAILURE(); });
    game->tap(border()->position);

    calls.clear();
    show();
    EXPECT_EQ(take_calls(), (Lines{"hide_banner B", "show_interstitial I"}));
    EXPECT_FALSE(border());
    close();
    EXPECT_EQ(calls_within(1100ms), Lines{"load_banner B"});

    // Asked for by the game, so the close that would otherwise bring the banner back within about
    // a second leaves it hidden until show_banner().
    ads->hide_banner();
    close();
    EXPECT_THAT(calls_within(2s), IsEmpty());
    EXPECT_FALSE(border());
    EXPECT_TRUE(ads->show_banner() && border());

    game->suspend();
    // Over an hour away starts the mediator afresh: the banner is destroyed and loaded again about
    // five seconds later.
    game->resume(2h);
    EXPECT_EQ(calls.back(), "destroy_banner B");
    EXPECT_THAT(calls_within(4900ms), IsEmpty());
    EXPECT_EQ(calls_within(300ms), Lines{"load_banner B"});
    EXPECT_TRUE(border());
}

TEST_F(BannersAndPanels, BannerAnswersCountFromAnyProviderAndAFailedLapWaits) {
    answer = nullptr;
    start_with(document({row("A", "admob", banner), row("B", "inmobi", banner)}));
    send(banner_event, "admob", "show", true);  // before any row was asked
    game->wait(1100ms);
    // Unlike those for interstitials, banner answers count whoever sends them: the first fails A
    // and B is asked at once, the second fails B and ends the lap. The next lap begins about 90
    // seconds later.
    send(banner_event, "anyone", "show", false);
    send(banner_event, "anyone", "show", false);
    EXPECT_EQ(take_calls(), (Lines{"load_banner A", "load_banner B"}));
    EXPECT_THAT(calls_within(89s), IsEmpty());
    EXPECT_THAT(calls_within(2s), SizeIs(1));
}

TEST_F(BannersAndPanels, APanelShowsOnlyWhenAskedAndAnInterstitialMaySwallowThatOnce) {
    start_walking({row("P", "admob", R"("ty": "panel")"), row("I", "admob")});
    EXPECT_FALSE(ads->show_panel(false, /*keep_state=*/true));
    // The last argument makes the next show_panel() come to nothing, once; the one after it shows
    // the panel.
    EXPECT_TRUE(ads->show_interstitial("change_scene", false, true));
    EXPECT_FALSE(ads->show_panel());
    EXPECT_TRUE(ads->show_panel());
    EXPECT_FALSE(ads->show_panel(/*hide_flag=*/true));
    EXPECT_EQ(calls, (Lines{"load_panel P", "load_interstitial I", "hide_panel P",
                            "show_interstitial I", "show_panel P"}));
}

}  // namespace
}  // namespace dovrana
