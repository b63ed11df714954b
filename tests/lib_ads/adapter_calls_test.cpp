/*
 * Pins down, network by network, what an ad adapter does when it is loaded, started, given an
 * operation or told of an event. The fixture builds a game for a target, makes one adapter and
 * records in order what it does; each test compares that record, as one string, with the expected
 * one. Words with a # are the adapter's own notes, which can appear even where no plug-in or
 * library is there to be called; the calls themselves are written out with their arguments.
 * Readiness is steered through `answer_with` for networks that are asked, and through `hear` for
 * those that report it.
 */
#include "adapter_fixture.hpp"

namespace dovrana {
namespace {

using enum AdOperation;
using testing::ElementsAre;
using testing::IsEmpty;

class AdapterCalls : public AdapterTest {};

// The expected route is worked out by rules that override each other, so their order matters:
// first the general case, then the exceptions for iOS, and last Windows, which replaces whatever
// came before.
TEST_F(AdapterCalls, TakeTheRouteOfTheTarget) {
    const std::set<std::string> android_only{"avocarrot", "onemobile", "smaato", "startapp"};
    const std::set<std::string> on_windows{"admob", "chartboost", "fyber"};
    for (const bool native : {true, false}) {
        for (const Target target :
             {Target::play, Target::amazon, Target::itunes, Target::windows}) {
            build_for(target, [=](Settings& settings) { settings.native_build = native; });
            for (const std::string& key : all_networks) {
                // A native build switches the plug-in's debug mode as it loads. Appodeal makes no
                // such call, and without a native build nothing is called.
                std::string route = native && key != "appodeal" ? "SetDebugMode(false)" : "";
                if (target == Target::itunes && android_only.contains(key)) route = "";
                if (target == Target::itunes && native && key == "fyber") {
                    route = "load_library('tovaroLib')";
                }
                // Windows doesn't depend on `native`: admob loads the library in both kinds of
                // build, and a network such as kidoz has no route in either.
                if (target == Target::windows) {
                    route = on_windows.contains(key) ? "load_library('lib_tovaro_win')" : "";
                }
                EXPECT_EQ(load(key), route) << key << " on " << name_of(target) << ", " << native;
            }
        }
    }
    // An unknown key gives a null pointer rather than an adapter that does nothing, so a caller
    // has to check for it.
    EXPECT_EQ(adapters::make_adapter("nobody", {game->context, *lib_ads_utils}), nullptr);
}

// Each network is started twice over: first with ids, where a second start must do nothing, then
// on a fresh adapter without ids, where a later start with ids works only if the first one left
// the matter open.
TEST_F(AdapterCalls, StartEachNetworkOnce) {
    struct Case {
        std::string key, with_ids, without_ids;
        // True where a start without ids doesn't use up the one start. Ironsource notes "#init"
        // but still starts in full once the ids come; vungle notes the same and then stays as it
        // is.
        bool waits_for_ids = false;
    };
    const Case cases[] = {
        {"adcolony", "#init init('P', ['S'], false, true) set_test_mode(true)", "#init"},
        {"admob", "#init init('S', false, true) set_test_devices(['A', 'B'])",
         "#init set_test_devices(['A', 'B'])"},
        {"applovin", "#init init(false, true) set_test_mode(true)",
         "#init init(false, true) set_test_mode(true)"},
        {"appodeal", "#init init(listener, {app_key='P', auto_cache=true, test_mode=true})", ""},
        {"avocarrot", "#init init(true)", "#init init(true)"},
        {"chartboost", "#init init('P', 'S')", ""},
        {"fyber", "#init init('P', 'S')", ""},
        {"inmobi", "#init init('account', false, 1)", "#init init('account', false, 1)"},
        {"ironsource", "#init init('P', false, true)", "#init", true},
        {"kidoz", "#init init('P', 'S')", ""},
        {"mobvista", "#init init('P', 'key', false, true)", "#init"},
        {"mytarget", "#init init(false, true)", "#init init(false, true)"},
        {"onemobile", "#init init('P')", "#init", true},
        {"smaato", "#init init('P')", "#init", true},
        {"startapp", "#init init('P')", "#init"},
        {"superawesome", "#init init() set_test_mode(true)", "#init init() set_test_mode(true)"},
        {"unityads", "#init init('P', true, false, true)", "", true},
        {"vungle", "#init init('P', 'S', false, true)", "#init"},
    };
    // Test mode is on here, so that its argument or call shows up as true in the expected starts.
    build_for(Target::play, [](Settings& settings) { settings.ads_test_mode = true; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        load(c.key);
        EXPECT_EQ(init(start_ids), c.with_ids);
        // Other ids must not start the network again, nor leave even a note.
        EXPECT_EQ(init({.pid = "other", .sid = "other"}), "");

        // Loading again gives a fresh adapter; the one above has already had its start.
        load(c.key);
        EXPECT_EQ(init({}), c.without_ids);
        // Until it has started, a waiting network ignores events from its plug-in. Appodeal
        // ignores them too, although it doesn't wait: its later start with ids does nothing
        // either.
        EXPECT_EQ(hear("interstitial", "loaded").empty(), c.waits_for_ids || c.key == "appodeal");
        EXPECT_EQ(init(start_ids), c.waits_for_ids ? c.with_ids : "");
    }
}

// A single `sid` and a list of `sids` are treated differently, and an empty value is not the same
// as a missing one.
TEST_F(AdapterCalls, StartWithReshapedIds) {
    using Ids = std::vector<std::string>;
    // Adcolony splits a single `sid` at its commas, drops empty parts and keeps spaces: ",a,, b,"
    // becomes 'a' and ' b'. A list is passed on untouched, with 'a,b' as one id, and even an empty
    // list wins over the `sid`. For vungle an empty list is enough to start, but no ids at all is
    // not; admob likewise starts with an empty `sid`.
    const std::tuple<std::string, InitParams, std::string> cases[] = {
        {"adcolony",
         {.pid = "P", .sid = ",a,, b,"},
         "#init init('P', ['a', ' b'], false, true) set_test_mode(false)"},
        {"adcolony",
         {.pid = "P", .sids = Ids{"a,b", ""}},
         "#init init('P', ['a,b', ''], false, true) set_test_mode(false)"},
        {"adcolony",
         {.pid = "P", .sid = "a", .sids = Ids{}},
         "#init init('P', [], false, true) set_test_mode(false)"},
        {"vungle", {.pid = "P", .sids = Ids{"a", "b"}}, "#init init('P', ['a', 'b'], false, true)"},
        {"vungle", {.pid = "P", .sids = Ids{}}, "#init init('P', [], false, true)"},
        {"vungle", {.pid = "P"}, "#init"},
        {"kidoz", {.pid = "P"}, ""},
        {"admob", {.sid = ""}, "#init init('', false, true) set_test_devices(['A', 'B'])"},
        {"appodeal",
         {.pid = "P", .banner = true, .interstitial = true, .rewarded_video = true},
         "#init init(listener, {ad_types=['banner', 'interstitial', 'rewardedVideo'], app_key='P', "
         "auto_cache=true, test_mode=false})"},
    };
    for (const auto& [key, init_params, expected] : cases) {
        load(key);
        EXPECT_EQ(init(init_params), expected) << key;
    }
}

// On iOS adcolony's test mode is set only after the plug-in reports a successful start, not right
// behind the call as in the cases above. A failed start sets nothing.
TEST_F(AdapterCalls, StartDifferentlyOnIos) {
    build_for(Target::itunes);
    load("adcolony");
    EXPECT_EQ(init(start_ids), "#init init('P', ['S'], false, true)");
    EXPECT_EQ(hear("init", "success"), "set_test_mode(false)");
    EXPECT_EQ(hear("init", "failure"), "");

    load("superawesome");
    EXPECT_EQ(init({}), "#init init() set_test_mode(false) set_parental_gate_mode(true)");
}

// Without native plug-ins some adapters still take notes, though they have nothing to call.
TEST_F(AdapterCalls, KeepOnlyTheBooksWithoutARoute) {
    build_for(Target::play, [](Settings& settings) { settings.native_build = false; });
    load("ironsource");
    EXPECT_EQ(init(start_ids), "#init");
    // The start is noted again because the first one never reached a plug-in, so the network
    // doesn't count as started.
    EXPECT_EQ(init(start_ids), "#init");
    EXPECT_EQ(perform(load_rewarded_video), "#rewarded_load");

    use("unityads");
    EXPECT_EQ(init(start_ids), "");
    EXPECT_EQ(hear("interstitial", "loaded"), "");

    use("chartboost");
    // Nobody could answer this load, so the adapter itself reports at once that there are no ads,
    // which sets off the next preload.
    EXPECT_EQ(perform(load_rewarded_video), "#rewarded_load #rewarded_noads >video.preload");

    use("admob");
    EXPECT_EQ(perform(hide_banner), "");
    plugins->has_library = true;  // the native side may define it at any time
    // The same adapter finds the library without being loaded again, so the route has to be looked
    // up at each call and must not be kept from the loading.
    EXPECT_EQ(perform(hide_banner), "Admob('hide_banner')");
}

// Smaato passes empty ids on as they are, but does nothing at all, not even a note, when its `sid`
// is missing. Onemobile does the same without a `pid`, while adcolony needs only the `sid`.
// Mobvista notes the show but calls nothing.
TEST_F(AdapterCalls, TellOneIdFromAnother) {
    const Hook banner{.pid = "", .sid = "", .yAlign = "bottom", .size = "large"};
    const std::tuple<std::string, AdOperation, Hook, std::string> cases[] = {
        {"smaato", load_banner, banner, "#banner_load load_banner('', '', 'bottom', 'large')"},
        {"smaato", load_interstitial, {.pid = "p"}, ""},
        {"onemobile", load_interstitial, {.sid = "s"}, ""},
        {"adcolony",
         load_interstitial,
         {.sid = "s"},
         "#interstitial_load load_interstitial('s', nil)"},
        {"mobvista", show_rewarded_video, {.sid = "s"}, "#rewarded_show"},
    };
    for (const auto& [key, operation, hook, expected] : cases) {
        use(key);
        EXPECT_EQ(perform(operation, hook), expected) << key;
    }
}

// These networks are asked anew each time, so the adapter's answer follows the plug-in's from
// false to true without any event in between.
TEST_F(AdapterCalls, AskWhetherAVideoIsReady) {
    const std::pair<std::string, std::string> cases[] = {
        {"adcolony", "is_video_loaded()"},          {"applovin", "is_video_loaded()"},
        {"appodeal", "is_cached('rewardedVideo')"}, {"avocarrot", "is_video_ready()"},
        {"chartboost", "is_video_loaded()"},        {"inmobi", "is_video_loaded()"},
        {"ironsource", "is_video_loaded()"},        {"kidoz", "is_video_loaded()"},
        {"mobvista", "is_video_loaded('s')"},       {"startapp", "is_video_loaded()"},
        {"superawesome", "is_video_loaded('p')"},   {"unityads", "is_video_loaded('s')"},
        {"vungle", "is_video_loaded('s')"},
    };
    for (const auto& [key, question] : cases) {
        SCOPED_TRACE(key);
        use(key);
        EXPECT_FALSE(adapter->is_rewarded_video_ready(usual_row));
        EXPECT_EQ(what_happened(), question);
        answer_with(true);
        EXPECT_TRUE(adapter->is_rewarded_video_ready(usual_row));
        // With an empty row, a network that is asked by id has nothing to ask about and says no.
        // One asked without an id still says yes, and so does appodeal, whose 'rewardedVideo' is a
        // kind of ad and not an id.
        EXPECT_EQ(adapter->is_rewarded_video_ready({}),
                  !question.ends_with("'s')") && !question.ends_with("'p')"));
    }
}

// These four don't take the plug-in's prepared answer, so the true set here changes nothing. Only
// the event that a rewarded video has loaded makes them ready.
TEST_F(AdapterCalls, OrRememberItUntilTheShow) {
    for (const std::string key : {"admob", "fyber", "mytarget", "smaato"}) {
        SCOPED_TRACE(key);
        use(key);
        answer_with(true);
        EXPECT_FALSE(adapter->is_rewarded_video_ready(usual_row));
        hear("rewardedVideo", "loaded");
        // Neither bad news about another kind of ad nor a further load may lose the video that is
        // already there; only showing it does.
        hear("interstitial", "noads");
        perform(load_rewarded_video);
        EXPECT_TRUE(adapter->is_rewarded_video_ready(usual_row));
        perform(show_rewarded_video);
        EXPECT_FALSE(adapter->is_rewarded_video_ready(usual_row));
    }
}

// The library is driven by one function for each network, with the command as its first argument.
// Missing arguments in the middle are passed as nil, so that the later ones keep their places.
TEST_F(AdapterCalls, CommandTheLibraryOnWindows) {
    const std::tuple<std::string, AdOperation, std::string> cases[] = {
        {"admob", load_interstitial,
         "#interstitial_load Admob('load_interstitial', 'p', 'production', 'child_directed', nil)"},
        {"admob", show_interstitial,
         "#interstitial_show Admob('isLoaded', nil, nil, nil, nil, callback) "
         "Admob('show_interstitial')"},
        {"admob", load_banner,
         "#banner_load Admob('load_banner', 'p', 'production', 'child_directed', nil, nil, 'top')"},
        {"admob", show_banner, "Admob('show_banner')"},
        {"admob", show_rewarded_video, "#rewarded_show Admob('show_video')"},
        {"chartboost", load_interstitial, "#interstitial_load Chartboost('load')"},
        {"chartboost", show_interstitial,
         "#interstitial_show Chartboost('isLoaded') Chartboost('show')"},
        {"chartboost", load_rewarded_video, "#rewarded_load #rewarded_noads >video.preload"},
        {"chartboost", show_rewarded_video, "#rewarded_show"},
        {"fyber", load_interstitial, "#interstitial_load Fyber('load_interstitial')"},
        {"fyber", show_interstitial, "#interstitial_show Fyber('show_interstitial')"},
        {"fyber", load_rewarded_video, "#rewarded_load Fyber('load_video')"},
        {"fyber", show_rewarded_video, "#rewarded_show Fyber('show_video')"},
        {"fyber", load_banner, "#banner_load Fyber('create_banner', 'top', 'portrait')"},
        {"fyber", hide_banner, "Fyber('hide_banner')"},
    };
    build_for(Target::windows);
    for (const auto& [key, operation, expected] : cases) {
        load(key);
        // Only fyber hands its ids to the library at the start; the other two just note it.
        EXPECT_EQ(init(start_ids), key == "fyber" ? "#init Fyber('init', 'P', 'S')" : "#init");
        // Both ways of being ready are prepared, the asked and the reported one, so that the shows
        // below get past their checks. What the event itself causes is not part of the expected
        // record.
        answer_with(true);
        hear("rewardedVideo", "loaded");
        EXPECT_EQ(perform(operation), expected);
    }
}

// Every setting is turned away from the values in the Windows cases above: 'production' becomes
// 'test', 'child_directed' becomes nil, and 'dff' is added at the end.
TEST_F(AdapterCalls, WordTheSettingsForAdmobsLibrary) {
    const auto adjust = [](Settings& settings) {
        settings.ads_test_mode = settings.dff = true;
        settings.child_directed = settings.native_build = false;
        settings.orientation = "landscape";
    };
    build_for(Target::windows, adjust);
    use("admob");
    hear("rewardedVideo", "loaded");
    EXPECT_EQ(perform(load_rewarded_video),
              "#rewarded_load Admob('load_video', 'p', 'test', nil, 'dff')");
    // Here a load forgets the earlier video, unlike the load in `OrRememberItUntilTheShow`.
    EXPECT_FALSE(adapter->is_rewarded_video_ready(usual_row));

    build_for(Target::itunes, adjust);
    use("admob");
    // With `native_build` off there is no plug-in, so these calls depend on the library being
    // there.
    plugins->has_library = true;
    // The iOS wording differs from that of Windows: a child setting that is off is spelled 'no'
    // instead of nil, and landscape becomes the banner size 'smart_l'.
    EXPECT_EQ(perform(load_banner),
              "#banner_load Admob('load_banner', 'p', 'test', 'no', 'smart_l', 0, 0)");
    EXPECT_EQ(notify(AppEvent::suspend), "");
    EXPECT_EQ(notify(AppEvent::exit), "Admob('on_destroy')");
}

// Each reaction ends with a bar, so that a record shows which event caused what. In
// "|||destroy_banner()|" the first three events do nothing and the exit destroys the banner.
TEST_F(AdapterCalls, PassOnSystemEvents) {
    using Reactions = std::map<std::string, std::string>;  // to start, suspend, resume and exit
    const std::pair<Target, Reactions> cases[] = {
        {Target::play,
         {{"admob", "||is_video_loaded(callback)||"}, {"fyber", "|||destroy_banner()|"}}},
        {Target::windows,
         {{"admob",
           "|Admob('on_pause')|Admob('on_resume') Admob('isVideoLoaded', nil, nil, nil, nil, "
           "callback)|Admob('on_destroy')|"},
          {"chartboost", "|Chartboost('on_pause')|Chartboost('on_resume')|Chartboost('destroy')|"},
          {"fyber", "|||Fyber('destroy_banner')|"}}},
    };
    for (const auto& [target, reactions] : cases) {
        build_for(target);
        for (const std::string& key : all_networks) {
            use(key);
            plugins->has_library = true;
            std::string done;
            for (const auto event :
                 {AppEvent::start, AppEvent::suspend, AppEvent::resume, AppEvent::exit}) {
                done += notify(event) + "|";
            }
            // A network not listed for the target must stay silent through all four events, which
            // leaves just the four bars. Chartboost, for one, reacts on Windows but not on
            // Android.
            EXPECT_EQ(done, reactions.contains(key) ? reactions.at(key) : "||||") << key;
        }
    }
}

// The answer to the question asked on resume replaces what the adapter remembered, in both
// directions: the second round takes back the readiness of the first.
TEST_F(AdapterCalls, AskAdmobAgainOnResume) {
    use("admob");
    for (const bool loaded : {true, false}) {
        answer_with(loaded);
        notify(AppEvent::resume);
        EXPECT_EQ(adapter->is_rewarded_video_ready(usual_row), loaded);
    }

    answer_with(true);
    // The call goes straight to the adapter, which is then destroyed before the record is read.
    // The question about the interstitial must stay the last entry: no show may follow once the
    // adapter has gone.
    adapter->perform(show_interstitial, usual_row);
    adapter.reset();
    EXPECT_EQ(what_happened(), "#interstitial_show is_interstitial_loaded(callback)");
}

// The result of an attempt doesn't always mean that an ad was ready: three of these networks say
// true even when the plug-in has said no, and only chartboost says false.
TEST_F(AdapterCalls, AnswerWhetherTheyShowed) {
    const std::tuple<std::string, AdOperation, bool> cases[] = {
        {"chartboost", show_interstitial, false},
        {"kidoz", show_rewarded_video, true},
        {"mobvista", show_video, true},
        {"smaato", show_video, true}};
    for (const auto& [key, operation, when_not_ready] : cases) {
        SCOPED_TRACE(key);
        use(key);
        EXPECT_EQ(adapter->attempt(operation, usual_row), when_not_ready);
        answer_with(true);
        EXPECT_TRUE(adapter->attempt(operation, usual_row));
        // Without its plug-in every one of them has to say false. The key stays missing until the
        // next round puts its own in its place, so a network listed twice in a row would begin its
        // second round without a plug-in.
        plugins->missing = {key};
        use(key);
        EXPECT_FALSE(adapter->attempt(operation, usual_row));
    }
}

// The debug lines must be the same with and without native plug-ins, so both builds run through
// one table.
TEST_F(AdapterCalls, WriteTheirDebugLines) {
    const std::tuple<std::string, AdOperation, std::vector<std::string>> cases[] = {
        {"admob", load_interstitial, {"load_interstitial"}},
        {"applovin", show_rewarded_video, {"show_rewarded_video", "Rewarded not ready"}},
        {"superawesome", show_rewarded_video, {"show_rewarded_video", "Rewarded not ready p"}},
        {"smaato", show_rewarded_video, {"show_rewarded_video", "is_rewarded_video_ready: false"}},
        {"chartboost", show_interstitial, {"show_interstitial false"}},
        {"fyber", destroy_banner, {"destroy_fyber_banner"}},
        {"appodeal", show_interstitial, {"show_interstitial", "interstitial not available"}},
        {"appodeal", load_banner, {"load_banner", "banner not available - load"}},
        {"appodeal", show_banner, {"show_banner", "banner not available - show"}},
        {"inmobi", load_banner, {"load_banner", "load_banner not implemented"}},
        {"mytarget", hide_banner, {"hide_banner", "hide_banner not implemented"}},
    };
    options.debug = true;
    for (const bool native : {true, false}) {
        build_for(Target::play, [native](Settings& settings) { settings.native_build = native; });
        // With single functions missing from a plug-in, the adapter must say that the operation is
        // not implemented instead of calling it.
        plugins->missing = {"inmobi.load_banner", "mytarget.hide_banner"};
        if (!native) plugins->missing.insert("appodeal");  // its own plug-in serves every build
        for (const auto& [key, operation, expected] : cases) {
            use(key);
            perform(operation);
            EXPECT_EQ(debug_lines(), expected) << key << (native ? "" : " without plug-ins");
        }
    }

    build_for(Target::play);
    // The debug option also reaches the plug-in: the same call says false in
    // `TakeTheRouteOfTheTarget`.
    EXPECT_EQ(load("inmobi"), "SetDebugMode(true)");
    init({});
    init({});
    notify(AppEvent::suspend);
    // The second start still writes its "init", but the consent line comes only with the first,
    // which really started the network.
    EXPECT_THAT(debug_lines(), ElementsAre("init", "gdpr: 1", "init", "applicationSuspend"));
    use("kidoz");
    notify(AppEvent::suspend);
    // Not every adapter writes a line on suspend: kidoz stays silent where inmobi wrote one.
    EXPECT_THAT(debug_lines(), IsEmpty());
}

}  // namespace
}  // namespace dovrana
