#include "main/monkey.hpp"

#include "clinic/reception/doors.hpp"
#include "lib_ads/house/creative.hpp"
#include "main/monkey_hosts.hpp"
#include "moves/plays.hpp"
#include "moves/treatments.hpp"
#include "moves/visits.hpp"
#include "support/long_runs.hpp"

#include <set>

namespace dovrana {
namespace {

constexpr std::array targets{Target::play, Target::amazon, Target::itunes, Target::windows};
constexpr ScreenSize screens[] = {{640, 1136},  {320, 480},  {1536, 2048},
                                  {1080, 2400}, {800, 1280}, {900, 900}};

/// The music goes on across every scene; the rest ends with the visit of the scene that plays it.
const Ambience ambience{{"", {"bg_music"}},
                        {"minigame_bee", {"pollen_amb"}},
                        {"minigame_butterfly", {"pollen_amb"}},
                        {"minigame_seafood", {"sea_conveyor_loop"}},
                        {"doctors_office_bee", {"bee_fly"}}};

bool is_minigame(std::string_view scene) {
    return scene.starts_with("minigame_");
}

bool is_room(std::string_view scene) {
    return scene.starts_with("doctors_office_");
}

/// What the monkey has come across in one game.
struct Meetings {
    std::set<std::string> seen;
    int house_ads_shown = 0;
    int house_ads_closed = 0;
    int closed_by_the_monkey = 0;

    /// Whether a name that it saw begins with that, or has it after a "/".
    bool saw(std::string_view start) const {
        return std::any_of(seen.begin(), seen.end(), [&](const std::string& name) {
            return name.starts_with(start) || name.find("/" + std::string(start)) != name.npos;
        });
    }
};

/// One game with servers behind its hosts, in which the monkey is let loose on a scene again and
/// again.
class Cage {
public:
    Cage(const HarnessOptions& options, std::uint64_t seed)
        : scene_(options.scene),
          player_(served(options)),
          monkey_(player_, seed, ambience),
          random_(~seed) {
        player_.engine.events.listen(
            player_.context, house::TovaroAdsEvent, [this](const house::HouseAdEvent& event) {
                house_ads_loaded_ += event.status == "loaded";
                house_ads_shown_ += event.status == "displayed";
                house_ads_closed_ += event.status == "closed";
                closed_by_the_monkey_ += event.status == "closed" && playing_;
            });
        clean_ = count_leftovers(/*until_an_ad_is_due=*/true);
    }

    long events() const { return monkey_.events(); }

    /// What is alive backstage before the first round, and after the last.
    std::pair<Census, Census> censuses() const { return {clean_, left_}; }

    Meetings meetings() const {
        return {monkey_.seen(), house_ads_shown_, house_ads_closed_, closed_by_the_monkey_};
    }

    std::string take_picture() {
        const std::string file = testing::TempDir() + "monkey_" + scene_ + ".png";
        return player_.shot(file) ? file : "no file";
    }

    void play_round(int stage, long events) {
        jump_to(player_, scene_);
        set_stage(stage);
        playing_ = true;
        monkey_.play(events, random_.coin());
        playing_ = false;
        ASSERT_THAT(player_.system.errors, testing::IsEmpty());
        ASSERT_EQ(monkey_.stuck_sound(), std::nullopt) << "it plays on while nothing is touched";

        // A change that was under way may bring an alert, and an answer may bring a change.
        answer_alerts(player_);
        EXPECT_THAT(strays(endless_sounds()), testing::IsEmpty()) << "in " << player_.scene();
        answer_alerts(player_);
        EXPECT_FALSE(player_.engine.stage.focus()) << "in " << player_.scene();
        close_house_ad();
        finish_or_leave();
        close_house_ad();  // the way may have led through the reception

        left_ = count_leftovers();
        EXPECT_EQ(left_, clean_);
        EXPECT_THAT(endless_sounds(), testing::IsSubsetOf(ambience.at("")));
        EXPECT_THAT(std::exchange(player_.system.errors, {}), testing::IsEmpty());
        player_.system.printed.clear();
    }

private:
    HarnessOptions served(HarnessOptions options) const {
        options.host.deployment = hosts_.deployment();
        // The game begins where the privacy notice cannot be, so that the first visit to the menu
        // shows it. The seafood game keeps its empty group from its first visit on.
        options.scene = "minigame_seafood";
        return options;
    }

    /// Answers the requests in flight, and those that the answers bring.
    void settle() {
        for (int frames = 0; frames < 100 && player_.engine.network.in_flight() > 0; ++frames) {
            player_.net();
            player_.frame();
        }
    }

    /// As a player would, by its close button or by the back key once that works.
    void close_house_ad() {
        for (int tries = 0; player_.context.KEY_EVENT_BLOCKED; ++tries) {
            if (tries == 5) throw std::runtime_error("the house ad does not close");
            answer_alerts(player_);  // the rate dialog may have come with it
            if (player_.sees(ServedHosts::house_close)) {
                player_.tap_on(ServedHosts::house_close);
            } else {
                player_.wait(1s);
                player_.back();
            }
            player_.wait(100ms);
        }
    }

    /// Stage 0 is the scene as it opens. Stages 1 and 2 are its popups, cards and puzzles.
    void set_stage(int stage) {
        if (stage == 0) return;
        if (is_room(scene_)) return treat(stage == 1);
        if (is_minigame(scene_)) {
            // The card is up, or one step away.
            while (minigame(player_).addPoints() && (stage == 1 || !is_nearly_won())) continue;
            if (stage == 1) player_.wait(1ms * random_.between(0, 5000));
        } else if (scene_ == reception_scene) {
            ask_for_the_closed_door();
        }
    }

    bool is_nearly_won() { return points(player_) == minigame(player_).spec.steps - 1; }

    void ask_for_the_closed_door() {
        Session& session = player_.context.session;
        const int door = session.vacation_suggestions.back();
        session.suggestions = {door, door};  // the first may be passed over
        jump_to(player_, reception_scene);
        answer_alerts(player_);
        close_house_ad();
        player_.tap_on(door_spec(door).image);
    }

    /// Breaks off in the middle of the puzzle, or of any step up to the winning card.
    void treat(bool in_puzzle) {
        const auto& steps = treatment_of(scene_).steps;
        const int first = random_.between(0, 3);
        const int whole = in_puzzle ? 0 : random_.between(0, 4);
        for (int step = 0; step < whole; ++step) steps[(first + step) % 4].play(player_);
        if (whole == 4) return;
        play_part(player_, in_puzzle ? steps.back() : steps[(first + whole) % 4],
                  random_.between(in_puzzle ? 20 : 1, 200));
    }

    /// Those that the scene shown does not own.
    std::set<std::string> strays(std::set<std::string> names) const {
        std::erase_if(names, [this](const std::string& name) { return monkey_.belongs(name); });
        return names;
    }

    /// What plays without a break while nothing is touched, for longer than any single sound.
    std::set<std::string> endless_sounds() {
        std::set<std::string> endless;
        for (const std::filesystem::path file : player_.engine.audio.playing()) {
            endless.insert(file.stem());
        }
        for (int frames = 0; frames < 120; ++frames) {
            player_.frame(100ms);
            std::erase_if(endless, [&](const auto& name) { return !player_.is_playing(name); });
        }
        await_scene(player_, std::string(player_.scene()));
        return endless;
    }

    /// By the back key, by the way home, or by finishing what the scene is for, whichever the lot
    /// picks: each must lead somewhere from wherever the monkey left the game.
    void finish_or_leave() {
        const std::string scene = player_.scene();
        SCOPED_TRACE("left by the monkey in " + scene);
        const int way = random_.between(1, 4);
        if (way == 1 && leaves_by_back_key()) return;
        const bool finishes = way > 2;
        if (is_room(scene) && finishes) {
            const int stars = player_.saved_stars();
            cure_patient(player_);
            EXPECT_EQ(player_.saved_stars(), stars + 1);
        } else if (is_minigame(scene) && finishes) {
            win_minigame(player_);
        } else if (scene == "menu" || scene == "splash") {
            press_play(player_);
        } else {
            go_home(player_);
        }
    }

    /// Presses it as a child would, again and again, where the system has one. It leads out of
    /// every room and minigame. The menu keeps the game open, and the reception goes home only
    /// until its patient's bubble has been touched, after which the child is to pick a door.
    bool leaves_by_back_key() {
        if (!player_.context.is_back_key({"back", KeyPhase::down})) return false;
        const std::string from = player_.scene();
        const auto has_left = [&] { return player_.scene() != from; };
        for (int presses = 0; presses < 6 && !has_left(); ++presses) {
            answer_alerts(player_);
            close_house_ad();
            player_.back();
            player_.wait_until(has_left, 1500ms);
        }
        if (is_room(from) || is_minigame(from)) {
            EXPECT_TRUE(has_left()) << "the back key is stuck";
        } else if (from == "menu") {
            EXPECT_FALSE(has_left()) << "the back key leaves the menu";
        }
        if (!has_left()) return false;
        await_scene(player_, std::string(player_.scene()));
        close_house_ad();
        return true;
    }

    /// The ad mediator's timers come and go by its own clock: one for each of its units at most.
    Census count_leftovers(bool until_an_ad_is_due = false) {
        constexpr std::size_t ad_units = 4;
        census_backstage(player_);
        // The ad settings come soon after the start, and the first house ad 17 s after them.
        const bool shows_ads = player_.context.tovaro_settings.showAds;
        for (int frames = 0; until_an_ad_is_due && shows_ads && house_ads_loaded_ == 0; ++frames) {
            if (frames == 600) throw std::runtime_error("no house ad has loaded");
            player_.net();
            player_.frame(100ms);
        }
        settle();  // what has come meanwhile may have started more
        Census census = player_.engine.census();
        EXPECT_LE(std::exchange(census.timers, 0), ad_units);
        return census;
    }

    std::string scene_;
    ServedHosts hosts_;
    Player player_;
    Monkey monkey_;
    Random random_;
    Census clean_;
    Census left_;           // after the last round
    bool playing_ = false;  // the monkey is
    int house_ads_loaded_ = 0;
    int house_ads_shown_ = 0;
    int house_ads_closed_ = 0;
    int closed_by_the_monkey_ = 0;
};

std::vector<std::string> all_scenes() {
    std::vector<std::string> scenes{"menu", "splash", std::string(reception_scene)};
    for (const Play& play : all_plays()) {
        scenes.emplace_back(play.scene);
        scenes.emplace_back(play.room);
    }
    return scenes;
}

class MonkeyTest : public testing::TestWithParam<std::string> {};

// DOVRANA_MONKEY_EVENTS is shared out among all the scenes; DOVRANA_MONKEY_SEED gives another run.
TEST_P(MonkeyTest, BreaksNothing) {
    constexpr int stages = 3;
    const long share = count_from("DOVRANA_MONKEY_EVENTS", 20'000) / std::ssize(all_scenes()) /
                       std::ssize(targets);
    const long longest = std::min(share / stages * 2, 2000L);
    Random random(count_from("DOVRANA_MONKEY_SEED", 1) * 100 + GetParam().size());
    int screen = random.between(0, 100);
    long events = 0;
    Meetings met;
    std::optional<std::pair<Census, Census>> censuses;

    for (const Target target : targets) {
        const auto seed = static_cast<std::uint64_t>(random.between(0, 1'000'000));
        const ScreenSize size = screens[++screen % std::ssize(screens)];
        Cage cage({.scene = GetParam(), .target = target, .host = {.seed = seed, .screen = size}},
                  seed);
        for (int round = 0; round < stages || cage.events() < share; ++round) {
            SCOPED_TRACE(testing::Message() << name_of(target) << " at " << size.width << "x"
                                            << size.height << ", round " << round);
            EXPECT_NO_THROW(
                cage.play_round(round % stages, random.between(1, static_cast<int>(longest))));
            if (HasFailure()) FAIL() << "the screen is in " << cage.take_picture();
        }
        events += cage.events();
        censuses = cage.censuses();
        const Meetings meetings = cage.meetings();
        met.seen.insert(meetings.seen.begin(), meetings.seen.end());
        met.house_ads_shown += meetings.house_ads_shown;
        met.house_ads_closed += meetings.house_ads_closed;
        met.closed_by_the_monkey += meetings.closed_by_the_monkey;
    }
    std::cout << GetParam() << ": " << events << " events on " << targets.size() << " targets, "
              << met.house_ads_shown << " house ads, " << met.closed_by_the_monkey
              << " of them closed by the monkey; on the last target, before the first round ";
    PrintTo(censuses->first, &std::cout);
    std::cout << ", after the last ";
    PrintTo(censuses->second, &std::cout);
    std::cout << "\n";

    // Where the game surely shows them, the monkey must have met them.
    if (GetParam() == "menu") {
        EXPECT_TRUE(met.saw(ServedHosts::notice)) << "the privacy notice";
        EXPECT_TRUE(met.saw("cancel.png")) << "the privacy notice's close button";
        EXPECT_TRUE(met.saw("v2_" + std::string(ServedHosts::promoted_prefix)))
            << "the banner's served pictures";
    }
    if (GetParam() == reception_scene) {
        EXPECT_TRUE(met.saw(ServedHosts::house_close)) << "a house ad";
        EXPECT_GT(met.house_ads_closed, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MonkeyTest, testing::ValuesIn(all_scenes()),
                         [](const auto& row) { return row.param; });

}  // namespace
}  // namespace dovrana
