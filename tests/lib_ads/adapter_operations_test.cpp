/*
 * Checks which operations each adapter offers and exactly what each one asks of its plug-in. The
 * map lists, for a network, the expected line when an ad is ready, when the row has no ids and
 * when no ad is ready. One test compares the map's operations with offers(), and the other
 * performs each of them under those conditions. Both go through use(), so they run on the game
 * that the fixture starts for Target::play. A network added to all_networks needs an entry in the
 * map, because the first test looks it up with at(), which throws if there is none.
 */
#include "adapter_fixture.hpp"

namespace dovrana {
namespace {

using enum AdOperation;

class AdapterOperations : public AdapterTest {};

// Expected lines for one operation. A missing optional means the same line as when_ready, whereas
// an empty string means that nothing at all may happen. For admob's load_interstitial an empty row
// gives "", but an unready ad still gives the full load line, because loading does not depend on
// readiness.
struct Use {
    AdOperation operation;
    // Expected with usual_row, after the plug-in answers true and a loaded event is heard.
    std::string when_ready;
    std::optional<std::string> without_ids;  // when that differs
    // Expected when the plug-in gives any answer but true and a noads event has been heard.
    std::optional<std::string> when_not_ready;
};

// Stands in for without_ids where just when_not_ready differs, since the fields are filled by
// position.
constexpr std::nullopt_t same = std::nullopt;

// The shared entries are copied into the map while it is initialised, so they have to stay above
// it. This one shows without asking whether an ad is ready, and its line is the same in all three
// conditions.
const Use plain_show{show_interstitial, "#interstitial_show show_interstitial()"};
// The plug-in is asked nothing here. Whether the show goes ahead follows from the last rewarded
// event heard: after loaded it calls show_video(), after noads it stops at the analytics action.
const Use show_if_flagged{show_rewarded_video, "#rewarded_show show_video()", same,
                          "#rewarded_show"};
// Asks the plug-in at the moment of showing, so the question is in the line even when the show is
// then dropped.
const Use show_if_loaded{show_rewarded_video, "#rewarded_show is_video_loaded() show_video()", same,
                         "#rewarded_show is_video_loaded()"};
// The sid goes into both the question and the show. Without one there is no placement to ask
// about, and the analytics action is all that remains.
const Use show_placement{show_rewarded_video, "#rewarded_show is_video_loaded('s') show_video('s')",
                         "#rewarded_show", "#rewarded_show is_video_loaded('s')"};
// Neither banner switch reports to analytics, and neither depends on ids or readiness.
const Use banner_on{show_banner, "show_banner()"};
const Use banner_off{hide_banner, "hide_banner()"};

// Every operation that a network offers.
const std::map<std::string, std::vector<Use>> uses{
    {"adcolony",
     {{load_interstitial, "#interstitial_load load_interstitial('s', 'p')", ""},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video('s', 'p')", ""},
      {show_rewarded_video, "#rewarded_show is_video_loaded() show_video('s')", "#rewarded_show",
       "#rewarded_show is_video_loaded()"}}},
    {"admob",
     {{load_interstitial, "#interstitial_load load_interstitial('p', false, true, false)", ""},
      {show_interstitial, "#interstitial_show is_interstitial_loaded(callback) show_interstitial()",
       same, "#interstitial_show is_interstitial_loaded(callback)"},
      {load_rewarded_video, "#rewarded_load load_video('p', false, true, false)", ""},
      show_if_flagged,
      {load_banner, "#banner_load load_banner('p', false, true, false, 'top', 'portrait')", ""},
      banner_on,
      banner_off}},
    {"applovin",
     {{load_interstitial, "#interstitial_load load_interstitial('s')",
       "#interstitial_load load_interstitial(nil)"},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video('s')", "#rewarded_load load_video(nil)"},
      show_if_loaded}},
    {"appodeal",
     {{load_interstitial, "#interstitial_load is_cached('interstitial') >interstitial.preload+",
       same, "#interstitial_load is_cached('interstitial') >interstitial.preload"},
      {show_interstitial, "#interstitial_show is_cached('interstitial') show('interstitial')", same,
       "#interstitial_show is_cached('interstitial')"},
      {load_rewarded_video, "#rewarded_load is_cached('rewardedVideo') >video.preload+", same,
       "#rewarded_load is_cached('rewardedVideo') >video.preload"},
      {show_rewarded_video, "#rewarded_show is_cached('rewardedVideo') show('rewardedVideo')", same,
       "#rewarded_show is_cached('rewardedVideo')"},
      {load_banner,
       "#banner_load is_cached('banner', {yAlign='top'}) is_cached('banner') show('banner', "
       "{yAlign='top'}) >banner.show+",
       same, "#banner_load is_cached('banner', {yAlign='top'}) >banner.show"},
      {show_banner, "is_cached('banner') show('banner', {yAlign='top'})", same,
       "is_cached('banner')"},
      {hide_banner, "hide('banner')"}}},
    {"avocarrot",
     {{load_interstitial, "#interstitial_load load_interstitial('p')", ""},
      {show_interstitial, "#interstitial_show is_interstitial_ready() show_interstitial()", same,
       "#interstitial_show is_interstitial_ready()"},
      {load_rewarded_video, "#rewarded_load load_video('p')", ""},
      {show_rewarded_video, "#rewarded_show is_video_ready() show_video()", same,
       "#rewarded_show is_video_ready()"},
      {load_banner, "#banner_load load_banner('p', 'top', 'small')", ""},
      banner_on,
      banner_off}},
    {"chartboost",
     {{load_interstitial, "#interstitial_load load()"},
      {show_interstitial, "#interstitial_show isLoaded() show()", same,
       "#interstitial_show isLoaded()"},
      {load_rewarded_video, "#rewarded_load load_video()"},
      show_if_loaded}},
    {"fyber",
     {{load_interstitial, "#interstitial_load load_interstitial()"},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video()"},
      {show_rewarded_video, "#rewarded_show show_video()"},
      {load_banner, "#banner_load load_banner('top', 'portrait')"},
      banner_on,
      banner_off,
      {destroy_banner, "destroy_banner()"}}},
    {"inmobi",
     {{load_interstitial, "#interstitial_load load_interstitial('p')", ""},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video('p')", ""},
      show_if_loaded,
      {load_banner, "#banner_load load_banner('p', 'top')", ""},
      banner_on,
      banner_off}},
    {"ironsource",
     {{load_interstitial, "#interstitial_load load_interstitial()"},
      {show_interstitial, "#interstitial_show is_interstitial_loaded() show_interstitial('s')",
       "#interstitial_show is_interstitial_loaded() show_interstitial(nil)",
       "#interstitial_show is_interstitial_loaded()"},
      {load_rewarded_video, "#rewarded_load #rewarded_loaded is_video_loaded() >video.preload+",
       same, "#rewarded_load #rewarded_noads is_video_loaded() >video.preload"},
      {show_rewarded_video, "#rewarded_show is_video_loaded() show_video('s')",
       "#rewarded_show is_video_loaded() show_video(nil)", "#rewarded_show is_video_loaded()"}}},
    {"kidoz",
     {{load_interstitial, "#interstitial_load load_interstitial()"},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video()"},
      show_if_loaded}},
    {"mobvista",
     {{load_interstitial, "#interstitial_load load_interstitial('s')", ""},
      plain_show,
      {load_video, "#video_load load_skippable_video('s')", ""},
      {show_video, "#video_show show_skippable_video()"},
      {load_rewarded_video, "#rewarded_load load_video('s')", ""},
      {show_rewarded_video, "#rewarded_show is_video_loaded('s') show_video('t', 's')",
       "#rewarded_show", "#rewarded_show is_video_loaded('s')"}}},
    {"mytarget",
     {{load_interstitial, "#interstitial_load load_interstitial('s')", ""},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video('s')", ""},
      show_if_flagged,
      {load_banner, "#banner_load load_banner('s', 'top')", ""},
      banner_on,
      banner_off}},
    {"onemobile",
     {{load_interstitial, "#interstitial_load load_interstitial('p', 's')", ""},
      plain_show,
      {load_banner, "#banner_load load_banner('p', 's', 'top', 'small')", ""},
      banner_on,
      banner_off}},
    {"smaato",
     {{load_interstitial, "#interstitial_load load_interstitial('p', 's')", ""},
      plain_show,
      {load_video, "#video_load load_skippable_video('p', 's')", ""},
      {show_video, "#video_show show_skippable_video()"},
      {load_rewarded_video, "#rewarded_load load_video('p', 's')", ""},
      show_if_flagged,
      {load_banner, "#banner_load load_banner('p', 's', 'top', 'small')", ""},
      banner_on,
      banner_off}},
    {"startapp",
     {{load_interstitial, "#interstitial_load load_interstitial()"},
      plain_show,
      {load_rewarded_video, "#rewarded_load load_video()"},
      show_if_loaded,
      {load_banner, "#banner_load load_banner('top')"},
      banner_on,
      banner_off}},
    {"superawesome",
     {{load_interstitial, "#interstitial_load load_interstitial('p')", ""},
      {show_interstitial, "#interstitial_show show_interstitial('p')", ""},
      {load_video, "#interstitial_load load_skippable_video('p')", ""},
      {show_video, "#interstitial_show show_skippable_video('p')", ""},
      {load_rewarded_video, "#rewarded_load load_video('p')", ""},
      {show_rewarded_video, "#rewarded_show is_video_loaded('p') show_video('p')", "",
       "#rewarded_show is_video_loaded('p')"}}},
    {"unityads",
     {{load_video, "#interstitial_load load_skippable_video('s')", "#interstitial_load"},
      {show_video, "#interstitial_show is_skippable_video_loaded('s') show_skippable_video('s')",
       "#interstitial_show", "#interstitial_show is_skippable_video_loaded('s')"},
      {load_rewarded_video, "#rewarded_load load_video('s')", "#rewarded_load"},
      show_placement}},
    {"vungle",
     {{load_interstitial, "#interstitial_load load_interstitial('s')", "#interstitial_load"},
      {show_interstitial, "#interstitial_show show_interstitial('s')", "#interstitial_show"},
      {load_rewarded_video, "#rewarded_load load_video('s')", "#rewarded_load"},
      show_placement}},
};

// Compares in both directions, so an operation that an adapter offers but the map lacks fails just
// like one that it fails to offer.
TEST_F(AdapterOperations, OfferTheirOperationsAndNoOthers) {
    for (const std::string& key : all_networks) {
        use(key);
        std::set<AdOperation> offered;
        for (const Use& known : uses.at(key)) offered.insert(known.operation);
        // This query has no expected line of its own in the map, so it is added by hand. Onemobile
        // is the exception, as it has no rewarded video operations.
        if (key != "onemobile") offered.insert(is_rewarded_video_ready);
        // Walks the enum by number from 0 to hide_panel. An operation with a higher value would
        // not be checked, so the bound has to follow if one is added after it.
        for (int i = 0; i <= static_cast<int>(hide_panel); ++i) {
            const auto operation = static_cast<AdOperation>(i);
            EXPECT_EQ(adapter->offers(operation), offered.contains(operation)) << key << " " << i;
        }
    }
}

// Each operation is tried six times: once with an ad and ids, once with an ad but no ids, and four
// times with answers that do not count as ready.
TEST_F(AdapterOperations, PassWhatEachPluginExpects) {
    for (const auto& [key, operations] : uses) {
        use(key);
        for (const Use& c : operations) {
            // Names the network and the expected line in a failure, since the expectations below
            // are shared by all entries.
            SCOPED_TRACE(key + ": " + c.when_ready);
            // Sets both sources of readiness, because some adapters ask the plug-in and others
            // remember the last event. hear() also drains what the event causes, such as
            // ">video.preload+", so the returned line belongs to the operation alone.
            const auto attempt = [&](const NativeValue& answer, const char* status, Hook hook) {
                answer_with(answer);
                hear("rewardedVideo", status);
                return perform(c.operation, hook);
            };
            EXPECT_EQ(attempt(true, "loaded", usual_row), c.when_ready);
            // Readiness stays as before, so a difference from the first line can come only from
            // the missing ids. Chartboost's load() takes none and falls back to when_ready.
            EXPECT_EQ(attempt(true, "loaded", {}), c.without_ids.value_or(c.when_ready));
            // Just a boolean true may count as ready. An empty value, the number 1 and the text
            // "true" have to be treated like false, so a loose test for truth in an adapter would
            // fail here.
            for (const NativeValue& no : NativeArguments{false, {}, 1, "true"}) {
                EXPECT_EQ(attempt(no, "noads", usual_row), c.when_not_ready.value_or(c.when_ready));
            }
        }
    }
}

}  // namespace
}  // namespace dovrana
