/*
 * Tries what a GameObject does for the things registered with it: items, groups, layers, timers,
 * tweens and its own sound. The probes hang under the stage's root and write their hooks into one
 * string shared by the test, which so shows the order across objects. Simulated time is moved on
 * with wait() to see what still runs after a pause or a destroy. The warnings and errors of the
 * debug build are compared as printed lines.
 */
#include "toolkit/game_object.hpp"
#include "support/bare_game.hpp"

namespace dovrana {
namespace {

using namespace testing;

/// Notes the calls of its hooks.
struct Probe : GameObject {
    Probe(Group& parent, Context& context, std::string& notes, std::string name)
        : GameObject(parent, context), notes_(notes), name_(std::move(name)) {}

    // Calls destroy() again from within the hook. The object has to bear that without a second
    // note or an endless loop.
    void on_destroy() override {
        notes_ += name_ + " goes. ";
        destroy();
    }
    void on_pause(bool flag) override { notes_ += name_ + (flag ? " pauses. " : " resumes. "); }

    std::string& notes_;
    std::string name_;
};

class GameObjects : public BareGameTest {
protected:
    // The options have to be set before start(), which builds the game from them. The lines of the
    // start-up are dropped last, so that tests see just their own.
    GameObjects() {
        write_sound("sfx/confetti.ogg", 500ms);
        write_image("sheet.png", 2, 1, colors::red);
        options.debug = true;
        start();
        take_printed();
    }

    Group& root() { return game->engine.stage.root; }
    Probe& probe(const std::string& name) { return root().add<Probe>(game->context, notes, name); }

    std::string notes;
};

TEST_F(GameObjects, DestroyEndsAllThatIsRegisteredWhereverItStandsAndIsSafeToRepeat) {
    const Census before = game->engine.census();
    Probe& object = probe("outer");
    Probe& inner = object.items.keep("inner", probe("inner"));
    // Hangs under the root and not under the object, so it goes with the object just because it is
    // registered.
    object.groups.keep("elsewhere", root().new_group());
    Node& button = object.add_group("buttons", "front")->new_rect({50, 50}, colors::red, {99, 99});
    object.on_grab(button, {});
    object.every("tick", 10ms, forever, [] { FAIL(); });
    inner.tween(inner, {.x = 9}, 1s);
    game->context.ui_effects.house_bounce(button, bounce_times::slow, {.callback = [] { FAIL(); }});
    object.own_sound().play_sound("confetti", {.callback = [] { FAIL(); }});
    // Gives the button the focus, which the stage must let go when the button is destroyed.
    button.send_touch(TouchPhase::began);
    ASSERT_TRUE(button.has_focus());

    object.destroy();
    object.destroy();
    object.destroy_item("inner");
    object.cancel_timer("tick");
    EXPECT_EQ(notes, "outer goes. inner goes. ");
    EXPECT_EQ(game->engine.stage.focus(), nullptr);
    EXPECT_FALSE(game->is_playing("confetti"));
    EXPECT_EQ(game->engine.census(), before);
    // Time for whatever survived to reach its FAIL(): the timer needs 10 ms, the sound 500 ms.
    game->wait(1s);
}

TEST_F(GameObjects, DestroyItemTakesOnlyTheNamedOne) {
    Probe& object = probe("outer");
    object.items.keep("a", probe("a"));
    object.items.keep("b", probe("b"));
    for (const char* name : {"a", "a", "unknown"}) object.destroy_item(name);
    EXPECT_EQ(notes, "a goes. ");
    EXPECT_THAT(object.items.all(), ElementsAre(object.items["b"]));
}

TEST_F(GameObjects, LayersAndGroupsAreMadeOnceAndStackInOrder) {
    Probe& object = probe("object");
    Group* back = object.add_layer("back");
    // The layer "front" does not exist yet and is made on the way, above "back".
    Group* tools = object.add_group("tools", "front");
    EXPECT_EQ(object.add_layer("back"), back);
    EXPECT_THAT(object.children(), ElementsAre(back, tools->parent()));
    // A known group is moved to the layer named, if there is one. "nowhere" does not exist, so the
    // group stays in "back", and no layer is made for it.
    EXPECT_EQ(object.add_group("tools", "back"), tools);
    EXPECT_EQ(object.add_group("tools", "nowhere")->parent(), back);
    EXPECT_EQ(object.add_group("loose")->parent(), &object);
    EXPECT_FALSE(object.add_layer("") || object.add_group(""));

    const std::string tag = "OBJECT (1800000000): ";
    EXPECT_THAT(take_printed(), ElementsAre(tag + "WARNING - creating groups parent layer: front",
                                            tag + "WARNING - layer already exists: back",
                                            tag + "WARNING - group already exists: tools",
                                            tag + "WARNING - group reinserted to new parent: back",
                                            tag + "WARNING - group already exists: tools",
                                            tag + "ERROR - add_layer: missing parameters",
                                            tag + "ERROR - add_group: missing parameters"));
}

TEST_F(GameObjects, PauseHoldsWhatIsRegisteredButForThoseThatIgnoreIt) {
    Probe& object = probe("outer");
    Probe& inner = object.items.keep("inner", probe("inner"));
    Probe& free = object.items.keep("free", probe("free"));
    const Sheet sheet(game->engine, "sheet.png", {{2, 1}, {1, 1}, {{0, 0}, {1, 0}}});
    const std::vector<Sequence> sequences{{"flap", {1, 2}, 100ms}};
    Sprite& sprite = object.items.keep("sprite", object.add<Sprite>(sheet, sequences));
    Sprite& restless = object.items.keep("restless", object.add<Sprite>(sheet, sequences));
    free.ignore_pause = restless.ignore_pause = true;
    sprite.play();
    restless.play();
    // The restless sprite is among them: ignore_pause keeps its frames running but not its tween.
    // The probe "free" is left out, as its tween runs on.
    const std::vector<Node*> held{
        &object, &inner, &sprite, &restless, object.add_layer("layer"), object.add_group("group")};
    for (Node* node : held) node->tween(Actor::main_transition, *node, {.x = 100}, 200ms);
    free.tween(Actor::main_transition, free, {.x = 100}, 200ms);
    object.after("alarm", 200ms, [this] { notes += "alarm. "; });
    object.own_sound().play_sound("confetti");

    // Nothing is paused yet, so this leaves no note; nor does the repeated pause below.
    object.pause(false);
    // Half of the 200 ms pass before the pause, so the held nodes stop at 50. The second 100 ms
    // after it bring them to 100 and set off the alarm, and the sound has played 200 of its 500
    // ms.
    game->wait(100ms);
    object.pause(true);
    object.pause(true);
    game->wait(1s);
    EXPECT_THAT(held, Each(Field(&Node::x, FloatNear(50, 0.1f))));
    EXPECT_EQ(free.x, 100);
    EXPECT_TRUE(restless.is_playing());
    EXPECT_FALSE(sprite.is_playing() || game->is_playing("confetti"));

    object.pause(false);
    game->wait(100ms);
    EXPECT_THAT(held, Each(Field(&Node::x, 100)));
    EXPECT_TRUE(sprite.is_playing() && game->is_playing("confetti"));
    EXPECT_EQ(notes, "outer pauses. inner pauses. outer resumes. inner resumes. alarm. ");
}

TEST_F(GameObjects, TheEndOfAStoppedSoundDoesNotClearTheNextOne) {
    ObjectSound& sound = probe("object").own_sound();
    const int channel = sound.play_sound("confetti", {.callback = [this] { notes += "done. "; }});
    EXPECT_FLOAT_EQ(game->engine.audio.gain(channel), 0.3f);
    EXPECT_THAT(take_printed(),
                Contains("OBJECT (1800000000): play sound confetti on channel 3 at volume 0.3"));
    sound.fade_sound();
    EXPECT_TRUE(sound.sound_fading());
    sound.cancel_sound();
    sound.play_sound("confetti", {.loops = forever, .volume = 0.5f});
    // Longer than the first sound would have lasted. Neither its end nor its fade may touch the
    // second one, which must still be on its channel at 0.5, and the first callback must have run
    // once.
    game->wait(1500ms);
    EXPECT_EQ(notes, "done. ");
    EXPECT_FLOAT_EQ(game->engine.audio.gain(sound.sound_channel()), 0.5f);

    sound.fade_sound(100ms);
    game->wait(120ms);
    EXPECT_EQ(sound.sound_channel(), 0);
}

TEST_F(GameObjects, TheOwnSoundFollowsTheRecordsSwitch) {
    ObjectSound& sound = probe("object").own_sound();
    // 0 stands for no channel: the sound is unknown here, and switched off below.
    EXPECT_EQ(sound.play_sound("unknown"), 0);
    game->context.session.sound = false;
    EXPECT_EQ(sound.play_sound("confetti"), 0);
}

}  // namespace
}  // namespace dovrana
