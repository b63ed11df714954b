/*
 * Checks channels, completion and loudness of the audio by the engine's own clock. The fixture
 * makes one short sound and notes the frame in which each playback completes, so that timing can
 * be compared exactly.
 */
#include "support/engine_fixture.hpp"

#include <cmath>

namespace dovrana {
namespace {

using namespace testing;

struct AudioTest : EngineTest {
    AudioTest() {
        write_sound("beep.wav", 200ms);
        beep = audio.load("beep.wav").value();
    }

    Playback play(PlayOptions options = {}) {
        // Replaces whatever callback the options held, so each sound played through here is
        // recorded.
        options.on_complete = [this] { completions.push_back(engine.clock.frame()); };
        return audio.play(root, beep, std::move(options));
    }

    Audio& audio = engine.audio;
    Sound beep;
    std::vector<std::uint64_t> completions;
};

TEST_F(AudioTest, FreeChannelsLieAboveTheReservedOnesAndRunOut) {
    audio.reserve_channels(2);
    // Two channels are reserved, so the 30 from 3 to 32 fill up in order and the next play finds
    // none.
    for (int channel = 3; channel <= 32; ++channel) EXPECT_EQ(play().channel(), channel);
    EXPECT_FALSE(play());
    EXPECT_FALSE(play({.channel = 33}));
    EXPECT_FALSE(play({.channel = -1}));
    // A reserved channel can still be had by asking for it.
    EXPECT_EQ(play({.channel = 1}).channel(), 1);
}

TEST_F(AudioTest, ASoundCompletesAfterItsRepeatsAndPauses) {
    play();
    play({.loops = 2});
    const Playback endless = play({.loops = forever});
    const int held = play().channel();
    audio.set_paused(held, true);
    wait(100ms);
    audio.set_paused(held, false);
    suspend();
    EXPECT_FALSE(is_playing("beep"));
    resume(1min);
    wait(2s);
    // The sound lasts 12 frames. The paused one ends 6 frames late, at 18, and two repeats after
    // the first run end at 36. The minute in suspension does not count.
    EXPECT_THAT(completions, ElementsAre(12, 18, 36));
    EXPECT_TRUE(endless);
}

TEST_F(AudioTest, AReplacedSoundCompletesLaterAndCannotStopItsSuccessor) {
    const Playback first = play({.channel = 5});
    const Playback second = play({.channel = 5});
    // The handle belongs to the replaced sound, so it must not stop the new one on the same
    // channel.
    first.stop();
    EXPECT_TRUE(second);
    EXPECT_THAT(completions, IsEmpty());
    frame();
    EXPECT_THAT(completions, SizeIs(1));
}

TEST_F(AudioTest, FadesAndVolumesMultiply) {
    const int channel = play({.loops = forever, .volume = 0.8f, .fade_in = 1s}).channel();
    audio.set_master_volume(0.5f);
    wait(500ms);
    // Halfway through the fade: 0.8 × 0.5 × 0.5 is 0.2.
    EXPECT_NEAR(audio.gain(channel), 0.2, 1e-4);
    wait(1s);
    audio.fade_out(channel, 400ms);
    wait(100ms);
    // The full gain is 0.4, and a quarter of the fade leaves 0.3.
    EXPECT_NEAR(audio.gain(channel), 0.3, 1e-4);
    audio.set_volume(channel, NAN);
    EXPECT_EQ(audio.gain(channel), 0);
    wait(300ms);
    EXPECT_FALSE(audio.is_active(channel));
    EXPECT_THAT(completions, SizeIs(1));
}

TEST_F(AudioTest, AMissingOrBrokenSoundIsAnErrorLine) {
    write_file("broken.ogg", "OggS and then nothing");
    EXPECT_FALSE(audio.load("broken.ogg"));
    EXPECT_FALSE(audio.load("missing.ogg"));
    // An empty sound is refused without an error line, so two lines remain.
    EXPECT_FALSE(audio.play(root, Sound{}));
    EXPECT_THAT(take_errors(), ElementsAre(HasSubstr("broken.ogg"), HasSubstr("missing.ogg")));
}

}  // namespace
}  // namespace dovrana
