/*
 * Exercises Sounds in a running game: channels and volumes, repeats, voices, music fades, the
 * saved switches and the debug output. A Playback converts to false when nothing was started or
 * its sound has ended, and most checks rely on that. Playing sounds are read from the engine's
 * audio, and time moves only when a test waits or runs a frame. The later tests also cover objects
 * whose scene has been left and sounds after destroy().
 */
#include "support/bare_game.hpp"
#include "toolkit/game_object.hpp"

#include <set>

namespace dovrana {
namespace {

using namespace testing;

class Sounding : public BareGameTest {
protected:
    Sounding() {
        // Written before any start(). Names left out here, such as "pay_stars" and "success",
        // serve as missing sounds, and the length of 500 ms decides the waiting times in the
        // tests.
        for (const std::string name : {"touch", "confetti", "animations/tissue",
                                       "animations/b_ah_25_01", "animations/b_ah_25_02"}) {
            write_sound("sfx/" + name + ".ogg", 500ms);
        }
    }

    float gain(const Playback& playback) { return game->engine.audio.gain(playback.channel()); }
    std::vector<std::string> playing() { return game->engine.audio.playing(); }
};

TEST_F(Sounding, EffectsTakeUnreservedChannelsAtTheirVolumeUntilNoneIsLeft) {
    Sounds& sounds = start().sounds;
    // The first free channel is 3, so 1 and 2 are kept back from effects.
    EXPECT_EQ(sounds.buttonSound().channel(), 3);
    EXPECT_FLOAT_EQ(gain(sounds.play_sound("confetti")), 0.3f);
    sounds.setVolumes(SoundKind::sounds, 0.5f);
    // A volume given in the call replaces the sound's own 0.3 and is then scaled by the setting:
    // 0.8 × 0.5 = 0.4.
    EXPECT_FLOAT_EQ(gain(sounds.play_sound(sounds, "confetti", {.volume = 0.8f})), 0.4f);
    // A missing sound must not use up a channel. The button and two confetti hold 3 to 5, so
    // exactly 27 more fit, up to channel 32. No time passes, so none is freed.
    EXPECT_FALSE(sounds.play_sound("pay_stars"));
    for (int channel = 6; channel <= 32; ++channel) EXPECT_TRUE(sounds.play_sound("touch"));
    EXPECT_FALSE(sounds.play_sound("touch"));
}

TEST_F(Sounding, RepeatsCompleteOnceAndLoopsEndWithTheirOwner) {
    Sounds& sounds = start().sounds;
    Group& owner = game->engine.stage.root.new_group();
    int completions = 0;
    // One loop means one repeat, so the sound runs for 2 × 500 = 1000 ms: not complete after 900
    // ms, and complete exactly once after that.
    sounds.play_sound(owner, "touch", {.loops = 1, .onComplete = [&] { ++completions; }});
    const Playback loop = sounds.play_loop(owner, "confetti");
    game->wait(900ms);
    EXPECT_EQ(completions, 0);
    game->wait(2s);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(loop);
    // An endless loop is ended by the destruction of its owner.
    owner.destroy();
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sounding, AVoiceCutsOffTheLastOneAndIsDrawnFromItsGroup) {
    Sounds& sounds = start().sounds;
    std::set<std::string> heard;
    for (int event = 0; event < 20; ++event) {
        // Voices share channel 32, so each event silences the one before. Twenty events have to
        // bring up both takes of the group.
        EXPECT_EQ(sounds.play_event_sound("b_ah_25").channel(), 32);
        ASSERT_THAT(playing(), SizeIs(1));
        heard.insert(playing().front());
    }
    EXPECT_THAT(heard, SizeIs(2));
    EXPECT_FALSE(sounds.play_event_sound("footstep"));
    // With true as the second argument the event plays as an ordinary effect on a free channel and
    // leaves the voice running.
    EXPECT_EQ(sounds.play_event_sound("tissue", true).channel(), 3);
    EXPECT_THAT(playing(), SizeIs(2));
}

TEST_F(Sounding, NewMusicFadesInWhileTheOldFadesOut) {
    Sounds& sounds = start().sounds;
    const Playback old = sounds.bgMusic("bg_music");
    game->wait(500ms);
    // The fade in takes one second, so half the time gives half the gain.
    EXPECT_NEAR(gain(old), 0.5, 0.01);
    game->wait(2s);

    const Playback fresh = sounds.bgMusic("bg_music");
    game->wait(700ms);
    // The old music is still heard at 700 ms and gone by 1000 ms, while the new one has just
    // reached full gain.
    EXPECT_TRUE(old);
    game->wait(300ms);
    EXPECT_FALSE(old);
    EXPECT_NEAR(gain(fresh), 1, 0.01);

    // An empty name fades out the current music and starts nothing in its place.
    sounds.bgMusic("");
    game->wait(800ms);
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sounding, TheSwitchesAreSeparateAndOutlastTheRun) {
    Sounds& first = start().sounds;
    first.play_loop(first, "touch");
    first.bgMusic("bg_music");
    // Turning the effects off ends a running loop but leaves the music alone.
    first.toggleSound(false);
    EXPECT_THAT(playing(), ElementsAre("sfx/bg_music.ogg"));
    first.toggleMusic(false);
    EXPECT_THAT(playing(), IsEmpty());

    // A second start stands for the next run: both switches must still be off.
    Sounds& second = start().sounds;
    EXPECT_FALSE(second.play_sound("touch") || second.buttonSound() ||
                 second.play_event_sound("tissue"));
    // The music is requested twice while it is off. Once switched on it must play a single time,
    // and unpausing every channel must not reveal a second copy.
    second.bgMusic("bg_music");
    second.bgMusic("bg_music");
    EXPECT_THAT(playing(), IsEmpty());
    second.toggleMusic(true);
    game->engine.audio.set_all_paused(false);
    EXPECT_THAT(playing(), ElementsAre("sfx/bg_music.ogg"));
}

TEST_F(Sounding, ChangesAreAnnouncedAndAVolumeIsNotSaved) {
    Context& context = start();
    std::vector<SoundSettingsEvent> events;
    game->engine.events.listen(context, sound_settings,
                               [&](const SoundSettingsEvent& event) { events.push_back(event); });
    context.sounds.toggleMusic(false);
    // Taken after the switch was saved and before the volume changes, so the comparison shows that
    // the volume stays in the session's memory and is not written out.
    const std::string saved = read_document("session.dat");
    context.sounds.setVolumes(SoundKind::music, 0.25f);
    EXPECT_EQ(read_document("session.dat"), saved);
    EXPECT_EQ(context.session.music_volume, 0.25);
    // Without a fade the gain is at its target at once and can be compared exactly.
    EXPECT_EQ(gain(context.sounds.bgMusic("bg_music", 0ms)), 0.25f);
    context.sounds.toggleSound(true);

    using Change = SoundSettingsEvent::Change;
    // The fields are the kind, whether it is on, the volume and what changed. Switching the music
    // off reports no volume, and switching the sounds on is announced although this test never
    // turned them off.
    EXPECT_THAT(events, ElementsAre(FieldsAre(SoundKind::music, false, std::nullopt, Change::state),
                                    FieldsAre(SoundKind::music, false, 0.25f, Change::volume),
                                    FieldsAre(SoundKind::sounds, true, 1.0f, Change::state)));
}

// What outlives a visit, such as a tween that ends during the fade out, is not heard.
TEST_F(Sounding, NothingOfAGoneObjectOrALeftSceneIsHeardUntilItIsShownAgain) {
    Context& context = start();
    Scenes& scenes = game->engine.scenes;
    for (const char* name : {"here", "there"}) {
        scenes.define(name, [](Group& parent) -> Scene& { return parent.add<Scene>(); });
    }
    scenes.go_to("here");
    game->wait(100ms);
    // One object lives in the scene and the other on the root, to separate leaving a scene from
    // being destroyed.
    GameObject& inside = scenes.current()->add<GameObject>(context);
    GameObject& outside = game->engine.stage.root.add<GameObject>(context);
    // Tries all four ways to play through an object. The loop is given another owner, so its
    // silence must come from the object and not from that owner.
    const auto heard = [&](const GameObject& object) {
        const NodeSounds sounds = object.sounds();
        return std::vector<bool>{static_cast<bool>(sounds.play_sound("touch")),
                                 static_cast<bool>(sounds.play_one_of("b_ah_25", 2)),
                                 static_cast<bool>(sounds.play_loop(context.sounds, "confetti")),
                                 static_cast<bool>(sounds.play_event_sound("b_ah_25", true))};
    };
    EXPECT_THAT(heard(inside), Each(true));

    // One frame into the 300 ms change the old scene already counts as left, although it may still
    // be fading.
    scenes.go_to("there", 300ms);
    game->frame();
    EXPECT_THAT(heard(inside), Each(false));
    game->wait(500ms);
    EXPECT_THAT(heard(inside), Each(false));
    EXPECT_THAT(heard(outside), Each(true));
    outside.destroy();
    EXPECT_THAT(heard(outside), Each(false));

    // The same object is heard again on return, so being silenced by a left scene is not
    // permanent.
    scenes.go_to("here");
    game->wait(100ms);
    EXPECT_THAT(heard(inside), Each(true));
}

TEST_F(Sounding, NothingPlaysAfterDestroy) {
    Sounds& sounds = start().sounds;
    sounds.bgMusic("bg_music");
    sounds.destroy();
    // After destroy() every request is refused without an error, which lets late callers run
    // harmlessly.
    EXPECT_FALSE(sounds.play_sound("touch") || sounds.buttonSound() || sounds.bgMusic("bg_music"));
    EXPECT_THAT(playing(), IsEmpty());
}

TEST_F(Sounding, ADebugBuildTellsWhatPlaysAndWhatIsMissing) {
    options.debug = true;
    // A debug build leaves the on-screen display off, so it is switched on here for the labels
    // checked at the end.
    options.adjust = [](Settings& settings) { settings.debug_osd = true; };
    Sounds& sounds = start().sounds;
    take_printed();
    // Loading fails twice but is reported once.
    EXPECT_FALSE(sounds.load_sound("success") || sounds.load_sound("success"));
    EXPECT_THAT(take_errors(), ElementsAre("cannot load the sound sfx/success.ogg"));
    EXPECT_THAT(take_printed(), IsEmpty());

    sounds.play_sound("confetti");
    sounds.play_sound("pay_stars");
    EXPECT_THAT(
        take_printed(),
        IsSupersetOf({"SOUNDS: (1800000000): loaded sound: confetti",
                      "SOUNDS: (1800000000): play sound confetti on channel 3 at volume 0.3"}));
    // The labels must outlast the 500 ms sound. One shows its volume and file, the other names the
    // sound that could not be found.
    game->wait(1s);
    EXPECT_TRUE(game->find("confetti (0.3) sfx/confetti.ogg"));
    EXPECT_TRUE(game->find("MISSING SOUND: pay_stars"));
}

}  // namespace
}  // namespace dovrana
