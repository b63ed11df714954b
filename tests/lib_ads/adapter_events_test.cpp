/*
 * Checks how the network adapters turn native plug-in events, or the lack of an ad, into analytics
 * actions and mediator events. A table gives the expected line for a network, an event type and a
 * status word, and the first test also tries combinations that the table leaves out. Further tests
 * cover foreign senders, odd payloads, debug dumps and desktop builds, and a second fixture moves
 * the game clock to watch Vungle's delayed check. The lines come from what_happened(), which
 * empties what it reads, so a call whose result is ignored still clears the way for the next
 * expectation.
 */
#include "adapter_fixture.hpp"
#include "lib_ads/adapters/networks/vungle.hpp"

namespace dovrana {
namespace {

using enum AdOperation;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AdapterEvents : public AdapterTest {};

// One row tells what the listed networks make of one status word. The lookup takes the first
// match, so two rows with the same type and word must not share a network.
struct Status {
    std::string type, word, outcome;
    std::string networks;  // those that understand it so, or "all but" those that do not

    // The comparison serves both forms of the list: a key counts if it is absent from an "all but"
    // list or present in a plain one. For "all but appodeal", admob gives true == true and
    // appodeal gives true == false. The search is for a substring, so a key contained in another
    // network's key would match as well.
    bool is_known_to(const std::string& key) const {
        return networks.starts_with("all but") == (networks.find(key) == std::string::npos);
    }
};

// Stands above the table because the banner rows read its value during initialisation, which
// follows the order of definition within a source file.
const std::string with_banners = "admob avocarrot fyber inmobi mytarget onemobile smaato startapp";

// In an outcome a plus marks success, and (info) or (data) appears where the adapter passes on
// that part of the native event. The noads row ending in preload(info) is thus a failure that
// carries the native info, while the failed row for kidoz expects none.
const Status statuses[] = {
    {"interstitial", "loaded", "#interstitial_loaded >interstitial.preload+", "all but appodeal"},
    {"interstitial", "loaded", "#interstitial_loaded", "appodeal"},
    {"interstitial", "noads", "#interstitial_noads >interstitial.preload(info)",
     "all but appodeal chartboost kidoz unityads"},
    {"interstitial", "noads", "#interstitial_noads >interstitial.preload", "chartboost unityads"},
    {"interstitial", "failed", "#interstitial_noads >interstitial.preload", "kidoz"},
    {"interstitial", "failed", "#interstitial_noads", "appodeal"},
    {"interstitial", "opened", "#interstitial_displayed >interstitial.displayed",
     "all but applovin appodeal avocarrot fyber kidoz superawesome unityads"},
    {"interstitial", "displayed", "#interstitial_displayed >interstitial.displayed",
     "applovin appodeal avocarrot fyber kidoz superawesome unityads"},
    {"interstitial", "closed", "#interstitial_closed >interstitial.closed",
     "all but fyber unityads"},
    {"interstitial", "finished", "#interstitial_closed >interstitial.closed", "unityads"},
    {"interstitial", "show_interstitial_closed", "#interstitial_closed >interstitial.closed",
     "fyber"},
    {"interstitial", "show_interstitial_error", "#interstitial_error >interstitial.closed",
     "fyber"},
    {"interstitial", "clicked", "#interstitial_clicked", "all but fyber kidoz unityads"},
    {"interstitial", "show_interstitial_clicked", "#interstitial_clicked", "fyber"},

    {"rewardedVideo", "loaded", "#rewarded_loaded >video.preload+",
     "all but appodeal ironsource onemobile"},
    {"rewardedVideo", "loaded", "#rewarded_loaded", "appodeal"},
    {"rewardedVideo", "noads", "#rewarded_noads >video.preload",
     "all but appodeal ironsource kidoz onemobile"},
    {"rewardedVideo", "failed", "#rewarded_noads >video.preload", "kidoz"},
    {"rewardedVideo", "failed", "#rewarded_noads", "appodeal"},
    {"rewardedVideo", "show_video_started", "#rewarded_displayed >video.displayed",
     "all but appodeal ironsource kidoz onemobile"},
    {"rewardedVideo", "opened", "#rewarded_displayed >video.displayed", "ironsource"},
    {"rewardedVideo", "displayed", "#rewarded_displayed >video.displayed", "kidoz"},
    {"rewardedVideo", "playbackBegan", "#rewarded_displayed >video.displayed", "appodeal"},
    {"rewardedVideo", "show_video_finished", "#rewarded_finished >video.playback_ended+",
     "all but appodeal kidoz onemobile"},
    {"rewardedVideo", "reward", "#rewarded_finished >video.playback_ended+", "kidoz"},
    {"rewardedVideo", "playbackEnded", "#rewarded_finished >video.playback_ended+(data)",
     "appodeal"},
    {"rewardedVideo", "show_video_error", "#rewarded_error >video.playback_ended",
     "all but appodeal avocarrot kidoz onemobile unityads"},
    {"rewardedVideo", "show_video_aborted", "#rewarded_aborted >video.playback_ended",
     "all but applovin appodeal kidoz onemobile superawesome"},
    {"rewardedVideo", "closed", "#rewarded_closed >video.closed", "kidoz"},
    {"rewardedVideo", "clicked", "#rewarded_clicked",
     "all but admob fyber kidoz onemobile unityads"},
    {"rewardedVideo", "left_app", "#rewarded_clicked", "admob"},

    {"banner", "loaded", "#banner_loaded >banner.show+", with_banners + " kidoz"},
    {"banner", "loaded", "#banner_loaded", "appodeal"},
    {"banner", "noads", "#banner_noads >banner.show", with_banners},
    {"banner", "failed", "#banner_noads >banner.show", "kidoz"},
    {"banner", "failed", "#banner_noads", "appodeal"},
    {"banner", "clicked", "#banner_clicked", with_banners + " appodeal"},

    {"panelView", "loaded", "#panel_loaded >panel.preload+", "kidoz"},
    {"panelView", "failed", "#panel_noads >panel.preload", "kidoz"},
    {"panelView", "displayed", "#panel_displayed >panel.displayed", "kidoz"},
    {"panelView", "closed", "#panel_closed >panel.closed", "kidoz"},
};

TEST_F(AdapterEvents, AreTranslatedByEachNetworksOwnWordsAndByNoOthers) {
    // The extra types and words are in no row. They show that empty text is ignored and that case
    // matters: neither "Interstitial" nor "LOADED" may pass for its lower-case form.
    std::set<std::string> types{"", "Interstitial"};
    std::set<std::string> words{"", "init", "LOADED"};
    for (const Status& status : statuses) {
        types.insert(status.type);
        words.insert(status.word);
    }
    // Six types by 22 words make 132 events for a network, all heard by the same adapter, so no
    // outcome may depend on the events before it.
    for (const std::string& key : all_networks) {
        use(key);
        for (const std::string& type : types) {
            for (const std::string& word : words) {
                const auto* known = std::find_if(
                    std::begin(statuses), std::end(statuses), [&](const Status& status) {
                        return status.type == type && status.word == word &&
                               status.is_known_to(key);
                    });
                // A pair without a row must leave no trace at all: no analytics, no native call
                // and no mediator event.
                EXPECT_EQ(hear(type, word), known == std::end(statuses) ? "" : known->outcome)
                    << key << ": " << type << " " << word;
            }
        }
    }
}

TEST_F(AdapterEvents, FromAnotherSenderAreDroppedExceptByKidoz) {
    for (const std::string& key : all_networks) {
        use(key);
        // Right event name, wrong sender: the second field is not the network's key.
        plugins->send({event_name_of(key), "other", "interstitial", "loaded"});
        EXPECT_EQ(what_happened().empty(), key != "kidoz") << key;
        // Here the sender is right and the name inside the event is wrong. It is dispatched by
        // hand because what_happened() picks the topic from the event's own name, so sent through
        // the plug-in it would not arrive on this network's topic.
        game->engine.events.dispatch(NativeAdTopic{event_name_of(key)},
                                     {"OtherEvent", key, "interstitial", "loaded"});
        EXPECT_EQ(what_happened().empty(), key != "kidoz") << key;
    }
}

TEST_F(AdapterEvents, CarryTheirCauseHoweverOddItIs) {
    // Has to precede use(), which starts the game from these options when none is running yet.
    options.debug = true;
    // Comes to 100,004 bytes: invalid UTF-8, a zero byte, a format specifier and a quote. The zero
    // is appended as a character because inside a literal it would end the text early.
    const std::string noise = std::string(100'000, '\xff') + '\0' + "%s\"";
    use("admob");
    const NativeAdEvent cause{"AdmobEvent", "admob", "interstitial", "noads", noise, noise};
    plugins->send(cause);
    // Called for its effect: it polls the plug-in and delivers the event, which fills last_event.
    what_happened();
    EXPECT_TRUE(last_event._event == cause && last_event.info == noise);

    use("ironsource");
    EXPECT_EQ(hear(noise, noise), "");
    perform(load_rewarded_video);
    // The load is answered by the adapter itself, so its event has no native cause. last_event
    // still held the admob event with its cause, so this also proves that a new event came and
    // that the ignored noise was not attached to it.
    EXPECT_FALSE(last_event._event);
}

TEST_F(AdapterEvents, AreDumpedUnderTheNetworksLabel) {
    const std::pair<std::string, std::string> cases[] = {{"admob", "ADMOB ADS EVENT:"},
                                                         {"fyber", "FYBER NATIVE ADS EVENT:"},
                                                         {"mobvista", "MOBVISTA NATIVE ADS EVENT:"},
                                                         {"unityads", "UNITY ADS EVENT:"}};
    options.debug = true;
    for (const auto& [key, label] : cases) {
        use(key);
        // Neither value is in the table, so the dump must not depend on the event being
        // understood.
        hear("unknown", "odd");
        EXPECT_THAT(take_printed(), Contains(label + "    [status] => odd"));
    }
}

TEST_F(AdapterEvents, OfTheDesktopSayThatThereIsNoAd) {
    // The mediator event that reports failure for each load. A skippable video counts as an
    // interstitial here.
    const std::pair<AdOperation, std::string> loads[] = {
        {load_interstitial, ">interstitial.preload"},
        {load_video, ">interstitial.preload"},
        {load_rewarded_video, ">video.preload"},
        {load_banner, ">banner.show"}};
    const std::pair<Target, std::vector<std::string>> builds[] = {
        {Target::play, all_networks}, {Target::windows, {"admob", "chartboost", "fyber"}}};
    for (const auto& [target, keys] : builds) {
        // Replaces the scripted plug-ins before build_for() hands them to the game.
        // what_happened() polls the same pointer, so the delayed answers still arrive.
        installed = stand_in_plugins().ads;
        build_for(target);
        for (const std::string& key : keys) {
            use(key);
            for (const auto& [operation, failure] : loads) {
                if (!adapter->offers(operation)) continue;
                SCOPED_TRACE(testing::Message() << key << " " << failure);
                // Cleared so that a filled action after the next call can come from that call
                // alone.
                last_event = {};
                // Goes past the fixture's own perform(), which would poll at once and hide whether
                // the answer came inside the call or afterwards.
                adapter->perform(operation, usual_row);
                const bool answers_itself =
                    key == "appodeal" ||
                    (operation == load_rewarded_video &&
                     (key == "ironsource" || (key == "chartboost" && target == Target::windows)));
                EXPECT_EQ(!last_event.action.empty(), answers_itself);
                // Keeps the part from the first event on. Without an event find() gives npos, and
                // the minimum turns that into an empty string where substr() would throw.
                const std::string line = what_happened();
                EXPECT_EQ(line.substr(std::min(line.find('>'), line.size())), failure);
            }
            EXPECT_FALSE(adapter->is_rewarded_video_ready(usual_row));
            // With nothing loaded, neither show may raise a mediator event, though analytics
            // actions are allowed.
            EXPECT_THAT(perform(show_interstitial) + perform(show_rewarded_video),
                        testing::Not(HasSubstr(">")));
        }
    }
}

class VungleCheck : public AdapterTest {
public:
    VungleCheck() {
        options.debug = true;
        // Precedes use(), which would otherwise start a game for Target::play, where the check
        // does not run.
        build_for(Target::itunes);
        use("vungle");
    }

    std::string after(Duration time) {
        game->wait(time);
        return what_happened();
    }
};

// The first loads are at 0 s. The interstitial is loaded again at 10 s, so its check moves to 25 s
// while the rewarded one stays at 15 s: silence at 14.9 s, an answer at 15.1 s, and the other
// answer by 25.1 s with the newer sid.
TEST_F(VungleCheck, AnswersEachTypeFifteenSecondsAfterItsLastLoad) {
    perform(load_interstitial);
    perform(load_rewarded_video);
    EXPECT_EQ(after(10s), "");
    perform(load_interstitial, {.sid = "second"});
    // A noads event does not stop the check. hear() also takes the failure it causes, which keeps
    // that out of the next line.
    hear("rewardedVideo", "noads");
    EXPECT_EQ(after(4900ms), "");
    EXPECT_EQ(after(200ms), "is_video_loaded('s') >video.preload");
    answer_with(true);
    EXPECT_EQ(after(10s), "is_interstitial_loaded('second') >interstitial.preload+");
    // The event stems from the check and not from a native event, so it names no cause.
    EXPECT_FALSE(last_event._event);
    // A check runs once for a load and does not repeat.
    EXPECT_EQ(after(16s), "");
}

TEST_F(VungleCheck, EndsWithALoadedAdOrTheExit) {
    perform(load_interstitial);
    perform(load_rewarded_video);
    // Unlike noads, a loaded event cancels the check of its own type and leaves the other running.
    hear("interstitial", "loaded");
    EXPECT_EQ(after(16s), "is_video_loaded('s') >video.preload");

    perform(load_interstitial);
    take_printed();
    // The call without a timer name has to be refused with a message. The cast is needed because
    // the method is reached through the concrete class, and the reference form throws if the
    // adapter is of another type.
    dynamic_cast<adapters::Vungle&>(*adapter).set_loaded_check_timer(true);
    // Exit cancels both timers by name, even the rewarded one, whose check has already run.
    notify(AppEvent::exit);
    EXPECT_THAT(debug_lines(), ElementsAre("timer name not specified", "applicationExit",
                                           "cancel all check timers", "cancel timer interstitial",
                                           "cancel timer rewardedVideo"));
    EXPECT_EQ(after(16s), "");
}

TEST_F(VungleCheck, IsOnlyForIos) {
    build_for(Target::play);
    // The adapter is made anew, since the one from the constructor belongs to the earlier iOS
    // game.
    use("vungle");
    perform(load_interstitial);
    EXPECT_EQ(after(16s), "");
}

}  // namespace
}  // namespace dovrana
