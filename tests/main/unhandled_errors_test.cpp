/*
 * Makes every listed kind of handler throw once and checks that the error is caught, reported and
 * survived. The table pairs a place's name with a function that provokes the failure there, and
 * one test runs the table in release and in debug. The remaining tests use raise() to repeat the
 * simplest failure and follow the countdown that decides when errors reach the player as an alert.
 * Each test empties the list of errors as it goes, since the checks expect exactly one at a time.
 */
#include "support/bare_game.hpp"
#include "toolkit/game_object.hpp"

namespace dovrana {
namespace {

using namespace testing;

void fail() {
    throw std::runtime_error("boom");
}

// Takes whatever arguments a listener is given, so one object fits all signatures; fail itself
// serves where there are none.
constexpr auto failing = [](auto&&...) { fail(); };

struct FailsToShow : Scene {
    using Scene::Scene;
    // Throws in the `did` phase only, as failing in both would give two errors where one is
    // expected.
    void on_show(Phase phase) override {
        if (phase == Phase::did) fail();
    }
};

struct FailsToHide : Scene {
    using Scene::Scene;
    void on_hide(Phase phase) override {
        if (phase == Phase::will) fail();
    }
};

struct FailsToGo : Group {
    explicit FailsToGo(Group& parent) : Group(parent) {}
    void on_destroy() override { fail(); }
};

template <class Kind>
void visit(Harness& game) {
    // Defines the same name anew on each call, so a second visit with another kind replaces the
    // first scene and makes it hide.
    game.engine.scenes.define("scene", [](Group& parent) -> Scene& { return parent.add<Kind>(); });
    game.engine.scenes.go_to("scene");
    game.frame();
}

/// A kind of handler, and a way to have one of them fail once within 200 ms.
struct Handler {
    // Doubles as the place named in the report and on the console, so it must match the engine's
    // wording exactly.
    std::string where;
    // A plain function pointer: the entries can't capture and get all they need from the two
    // arguments.
    void (*provoke)(Harness& game, Group& node);
};

const Handler handlers[] = {
    {"a timer", [](Harness&, Group& node) { node.after(0ms, fail); }},
    {"a tween", [](Harness&, Group& node) { node.tween(node, {.x = 1}, 20ms).then(fail); }},
    {"a frame listener",
     [](Harness& game, Group& node) {
         const TaskHandle listener = node.on_frame(fail);
         game.frame();
         // Cancelled after a single frame, or it would fail again on each following one and break
         // the count of one error.
         listener.cancel();
     }},
    {"a touch listener",
     [](Harness& game, Group& node) {
         node.on_touch(node.new_rect({50, 50}, colors::red, content_center), failing);
         game.down(content_center);
     }},
    {"a key listener",
     [](Harness& game, Group& node) {
         game.engine.key.connect(node, failing);
         game.engine.on_key({"a"});
     }},
    {"an application listener",
     [](Harness& game, Group& node) {
         game.engine.app_event.connect(node, failing);
         game.resume();
     }},
    {"an event listener",
     [](Harness& game, Group& node) {
         game.engine.events.listen(node, sound_settings, failing);
         // Toggling the music is what sends the sound_settings event.
         game.context.sounds.toggleMusic(false);
     }},
    {"a sound's completion",
     [](Harness& game, Group& node) {
         game.context.sounds.play_sound(node, "button_sound", {.onComplete = fail});
     }},
    {"an HTTP answer",
     [](Harness& game, Group& node) {
         game.engine.network.get(node, {"https:///"}, failing);
         game.net();
     }},
    {"an alert's answer",
     [](Harness& game, Group& node) {
         game.engine.alerts.show(node, {"Title", "Text", {"OK"}}, failing);
         game.engine.alerts.answer(1);
     }},
    {"a collision listener",
     [](Harness& game, Group& node) {
         Physics& physics = game.engine.physics;
         physics.start();
         physics.add_circle(node.new_group(), 100, {.sensor = true});
         // The small moving circle starts inside the large sensor, so the contact comes from the
         // overlap and needs no motion.
         physics.add_circle(node.new_group(), 5, {.dynamic = true}).collided.connect(node, failing);
     }},
    {"a tear-down", [](Harness&, Group& node) { node.add<FailsToGo>().destroy(); }},
    {"a scene's creation",
     [](Harness& game, Group&) {
         game.engine.scenes.define("scene",
                                   [](Group&) -> Scene& { throw std::runtime_error("boom"); });
         game.engine.scenes.go_to("scene");
     }},
    {"a scene's show", [](Harness& game, Group&) { visit<FailsToShow>(game); }},
    {"a scene's hide",
     [](Harness& game, Group&) {
         // The first visit only brings the scene up; the failure comes when the second sends it
         // away.
         visit<FailsToHide>(game);
         visit<Scene>(game);
     }},
};

class UnhandledErrors : public BareGameTest {
protected:
    // Raises one error and takes it off the list, so callers can repeat it and count by calls.
    void raise() {
        game->context.after(0ms, fail);
        game->frame();
        EXPECT_THAT(take_errors(), SizeIs(1));
    }

    bool console_shows(const std::string& line) { return game->find("> " + line).has_value(); }

    // The countdown is what remains after this error: 9 for the first, 0 for the tenth.
    static std::string heading(int countdown) {
        return "-- RUNTIME ERROR ( " + std::to_string(countdown) + " ) " + std::string(43, '-');
    }
};

TEST_F(UnhandledErrors, OfEveryKindOfHandlerAreReportedAndTheGameGoesOn) {
    for (const bool debug : {false, true}) {
        for (const auto& [where, provoke] : handlers) {
            SCOPED_TRACE(where + (debug ? ", debug" : ", release"));
            options.debug = debug;
            Context& context = start();
            take_reports();
            // A fresh group for each handler, in a fresh game, so no entry can disturb the next.
            provoke(*game, game->engine.stage.root.new_group());
            bool went_on = false;
            // Set after the failure, so it fires only if the timers still run once the error has
            // been handled.
            context.after(200ms, [&] { went_on = true; });
            game->wait(200ms);

            EXPECT_TRUE(went_on);
            EXPECT_THAT(take_errors(), SizeIs(1));
            EXPECT_THAT(
                take_reports(),
                ElementsAre("firebase.LogError(errorMessage: boom stackTrace: in " + where + ")"));
            // The report goes out in both builds, but the console shows these lines in debug only,
            // which is why each is compared with `debug`.
            for (const auto& line : {heading(9), {"boom"}, "in " + where, std::string(63, '-')}) {
                EXPECT_EQ(console_shows(line), debug) << line;
            }
            EXPECT_FALSE(game->engine.alerts.open());
        }
    }
}

TEST_F(UnhandledErrors, AreAllSwallowedInAReleaseBuildUntilTheHandlerIsRemoved) {
    Context& context = start();
    // Fifteen is past the limit of ten that applies in a debug build, so the silence here is due
    // to the release build and not to a countdown still running.
    for (int error = 0; error < 15; ++error) raise();
    EXPECT_FALSE(game->engine.alerts.open());

    context.utils.handleErrors(true);
    raise();
    EXPECT_TRUE(game->engine.alerts.open());
}

TEST_F(UnhandledErrors, ReachThePlatformFromTheEleventhOnInADebugBuild) {
    options.debug = true;
    start();
    // Ten errors use up 9 to 0. From the eleventh on the countdown stays at -1 and each error
    // opens an alert, so answer(1) finds one to answer exactly when the value is negative.
    for (const int countdown : {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, -1, -1}) {
        raise();
        EXPECT_TRUE(console_shows(heading(countdown))) << countdown;
        EXPECT_EQ(game->engine.alerts.answer(1), countdown < 0) << countdown;
    }
}

TEST_F(UnhandledErrors, NeedNotBeStandardExceptions) {
    // An int has no what(), so the report must fall back to a fixed text.
    start().after(0ms, [] { throw 7; });
    game->frame();
    EXPECT_THAT(take_errors(), SizeIs(1));
    EXPECT_THAT(take_reports(), Contains(HasSubstr("errorMessage: unknown error")));
}

}  // namespace
}  // namespace dovrana
