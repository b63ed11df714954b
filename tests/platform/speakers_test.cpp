/*
 * Tests sound from encoded clip to mixed samples, mostly without a device: clips are made in
 * memory by encode, played on a Mixer, and the rendered samples are compared with computed ones.
 * Lengths and times are counted in samples, so results can be traced by hand. The last tests open
 * a speaker through SDL, once with a driver that records to a file and once with a card that does
 * not exist.
 */
#include "platform/sdl/speakers.hpp"

#include "platform/desktop/temporary_folder.hpp"
#include "platform/sdl/mixer.hpp"
#include "support/scoped_variable.hpp"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <numbers>
#include <sstream>
#include <thread>

namespace dovrana::sdl {
namespace {

using namespace testing;
using Samples = std::vector<float>;

// Float samples in CAF come back unchanged, which the exact comparisons below rely on; Vorbis is
// lossy and needs a wide tolerance.
constexpr int caf = SF_FORMAT_CAF | SF_FORMAT_FLOAT;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

// A file that does not exist yet gives an empty string, which the polling in the device test
// counts on.
std::string read_file(const std::filesystem::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

std::string encode(const Samples& samples, int format = caf, int rate = mixing_rate,
                   int channels = 1) {
    const desktop::TemporaryFolder folder;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open((folder.path() / "clip").c_str(), SFM_WRITE, &info);
    // Counts single samples, not frames: with two channels, 8000 samples are 4000 frames.
    sf_write_float(file, samples.data(), std::ssize(samples));
    // Closing completes the file, so it has to happen before the bytes are read back.
    sf_close(file);
    return read_file(folder.path() / "clip");
}

/// 441 Hz, which is a hundred samples a wave at the mixing rate.
Samples tone(int frames, float level = 0.5f, int rate = mixing_rate, int channels = 1) {
    Samples samples;
    for (int i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 441 * i / rate);
        // All channels of a frame get the same value, side by side, so a stereo tone mixed down
        // should equal the mono one.
        samples.insert(samples.end(), channels, level * static_cast<float>(wave));
    }
    return samples;
}

// Measures clicks: a sudden jump between neighbouring samples is heard as one. Fewer than two
// samples give 0.
float largest_step(const Samples& samples) {
    float largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

struct MixerTest : Test {
    Mixer mixer;
    Samples heard;

    Samples listen(std::size_t count) {
        // Filled with 1 so that the mixer has to overwrite the buffer; adding to it, or leaving it
        // alone in silence, would show.
        Samples samples(count, 1);
        mixer.render(samples);
        heard.insert(heard.end(), samples.begin(), samples.end());
        return samples;
    }
};

TEST(SilentSpeaker, KnowsRealLengthsAndBrokenFiles) {
    SilentSpeaker speaker;
    const std::string vorbis = encode(tone(88200), ogg);
    EXPECT_DOUBLE_EQ(speaker.load(vorbis)->length().count(), 2000);
    // 8000 samples over two channels are 4000 frames, which last 500 ms at 8000 Hz.
    EXPECT_DOUBLE_EQ(speaker.load(encode(Samples(8000), caf, 8000, 2))->length().count(), 500);
    // Nothing, noise, a cut near the start, a cut near the end and a well-formed clip without
    // samples all give a null pointer.
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), vorbis.substr(0, 100),
                                     vorbis.substr(0, vorbis.size() - 100), encode({})}) {
        EXPECT_EQ(speaker.load(bytes), nullptr) << bytes.size();
    }
}

TEST_F(MixerTest, RepeatsVorbisWithoutASeam) {
    // Both lengths hold whole waves, 9 and 1323, so the end of the tone runs smoothly into its
    // start.
    for (const int length : {900, 132'300}) {
        const auto clip = mixer.load(encode(tone(length), ogg));
        // The last argument counts repeats after the first pass: 2 means three passes, then
        // silence.
        mixer.play(1, clip, 2);
        const Samples first = listen(length);
        EXPECT_THAT(first, Pointwise(FloatNear(0.1f), tone(length)));
        EXPECT_TRUE(listen(length) == first);
        EXPECT_TRUE(listen(length) == first);
        EXPECT_THAT(listen(100), Each(0));
    }
}

TEST_F(MixerTest, OtherRatesAndStereoKeepTheirPitchAndLength) {
    for (const int rate : {22050, 48000}) {
        // One second at either rate has to become one second at the mixing rate, still at 441 Hz.
        // Channel 32 is the last one; 0 and 33 are refused further down.
        mixer.play(32, mixer.load(encode(tone(rate, 0.5f, rate, 2), caf, rate, 2)), 0);
        EXPECT_THAT(listen(mixing_rate), Pointwise(FloatNear(0.01f), tone(mixing_rate)));
        EXPECT_THAT(listen(100), Each(FloatNear(0, 0.001f)));
    }
}

TEST_F(MixerTest, GainPauseAndStopActWithoutAClick) {
    const auto steady = mixer.load(encode(Samples(500, 0.8f)));
    // A gain set before the clip starts applies from its first sample, 0.8 * 0.5 = 0.4, without a
    // fade.
    mixer.set_gain(3, 0.5f);
    mixer.play(3, steady, -1);
    EXPECT_THAT(listen(2000), Each(FloatEq(0.4f)));
    mixer.set_gain(3, 1);
    EXPECT_FLOAT_EQ(listen(5000).back(), 0.8f);
    mixer.set_paused(3, true);
    EXPECT_EQ(listen(500).back(), 0);
    mixer.set_paused(3, false);
    EXPECT_FLOAT_EQ(listen(500).back(), 0.8f);
    mixer.stop(3);
    for (const int no_channel : {0, 33}) mixer.play(no_channel, steady, -1);
    EXPECT_EQ(listen(500).back(), 0);
    // The clip is level, so steps come only from gain, pause and stop. Falling from 0.8 to 0 by
    // less than 0.005 a sample takes more than 160 samples.
    EXPECT_LT(largest_step(heard), 0.005f);
}

TEST_F(MixerTest, APausedClipKeepsItsPlace) {
    mixer.play(1, mixer.load(encode(Samples(3000, 0.5f))), 0);
    listen(1000);
    mixer.set_paused(1, true);
    listen(10'000);
    mixer.set_paused(1, false);
    listen(10'000);
    // The clip has no zero samples of its own, so 3000 nonzero ones mean that nothing was lost or
    // played twice around the pause, the faded samples included.
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](float sample) { return sample != 0; }),
              3000);
}

TEST_F(MixerTest, ALoudMixIsTurnedDownInsteadOfClipped) {
    const auto loud = mixer.load(encode(tone(1000, 0.7f)));
    for (int channel = 1; channel <= 6; ++channel) mixer.play(channel, loud, -1);
    listen(1000);
    // Six equal tones add up to a peak of 6 * 0.7 = 4.2, which is brought down to about 0.98 with
    // the wave's shape kept. The first 1000 samples are only required to stay within range.
    EXPECT_THAT(listen(1000), Pointwise(FloatNear(0.03f), tone(1000, 0.98f)));
    EXPECT_THAT(heard, Each(AllOf(Gt(-1), Lt(1))));

    for (int channel = 2; channel <= 6; ++channel) mixer.stop(channel);
    // Gives the level time to come back up. 20,000 is a multiple of the clip's 1000 samples, so
    // the next comparison starts in phase.
    listen(20'000);
    EXPECT_THAT(listen(1000), Pointwise(FloatNear(0.001f), tone(1000, 0.7f)));
}

/// Orders given at sample times while a device asks for nothing, and how much is heard of what
/// the channels play once it asks again.
struct HeldCase {
    const char* what;
    // Times count samples from the start and must not decrease, because the test subtracts them as
    // unsigned numbers.
    std::vector<std::pair<std::size_t, std::function<void(Mixer&)>>> orders;
    // The time at which the device asks for samples again.
    std::size_t held;
    std::size_t heard;  // samples, within a fade's length
};

TEST(MixerHeld, ChannelsMoveOnAsIfHeardAndAreHeardFromWhereTheyHaveGot) {
    const auto short_clip = SoundFile::load(encode(Samples(3000, 0.5f)));
    const auto other_clip = SoundFile::load(encode(Samples(3000, -0.3f)));
    const auto music = SoundFile::load(encode(tone(1000, 0.4f)));
    const auto play = [](int channel, std::shared_ptr<SoundFile> clip, int loops = 0) {
        return [=](Mixer& mixer) { mixer.play(channel, clip, loops); };
    };
    const auto pause = [](int channel, bool paused) {
        return [=](Mixer& mixer) { mixer.set_paused(channel, paused); };
    };
    // A clip has 3000 samples. Replaced at 2000 and held until 4000, the second clip has used 2000
    // and leaves 1000. Paused at 500, a clip still moves on through a fade of 220, then plays from
    // 4000 to 5000: 3000 - 500 - 220 - 1000 = 1280. With two repeats it lasts 9000, so 2000 are
    // left at 7000, while the other, with one repeat, ended at 6000.
    const std::vector<HeldCase> cases{
        {"a sound over by then is not heard late", {{0, play(1, short_clip)}}, 5000, 0},
        {"one under way is heard from where it has got to", {{0, play(1, short_clip)}}, 1000, 2000},
        {"music goes on, once", {{0, play(2, music, -1)}, {100, play(3, music, -1)}}, 9999, 4000},
        {"a replaced sound is not heard at all",
         {{0, play(1, short_clip)}, {2000, play(1, other_clip)}},
         4000,
         1000},
        {"a stopped one neither",
         {{0, play(1, short_clip)}, {500, [](Mixer& mixer) { mixer.stop(1); }}},
         700,
         0},
        {"a paused sound keeps its place",
         {{0, play(1, short_clip)}, {500, pause(1, true)}, {4000, pause(1, false)}},
         5000,
         1280},  // it is heard while it fades out
        {"and keeps it through a long silence",
         {{0, play(1, short_clip)},
          {500, pause(1, true)},
          {1000, pause(1, true)},
          {60000, pause(1, false)}},
         61000,
         1280},
        {"repeats are counted",
         {{0, play(1, short_clip, 2)}, {0, play(2, other_clip, 1)}},
         7000,
         2000},
    };
    constexpr std::size_t after = 4000;
    constexpr std::size_t fade = mixing_rate * 5 / 1000;

    for (const HeldCase& held_case : cases) {
        SCOPED_TRACE(held_case.what);
        // The same orders to a mixer that is heard all along, and to one that is held.
        Mixer heard;
        Mixer held;
        Samples heard_all;
        std::size_t now = 0;
        // Brings both mixers to the same sample time: one renders the stretch, the other only
        // passes over it.
        const auto move_to = [&](std::size_t time) {
            Samples samples(time - now);
            heard.render(samples);
            heard_all.insert(heard_all.end(), samples.begin(), samples.end());
            held.pass(time - now);
            now = time;
        };
        for (const auto& [time, order] : held_case.orders) {
            // Time moves first, so that the order falls on its exact sample in both mixers.
            move_to(time);
            order(heard);
            order(held);
        }
        move_to(held_case.held);

        Samples expected(after);
        heard.render(expected);
        Samples got(after);
        held.render(got);
        const auto loud = [](float sample) { return std::abs(sample) > 0.01f; };
        EXPECT_NEAR(std::count_if(got.begin(), got.end(), loud), held_case.heard, fade);
        // Brought in without a click, and from then on just as if it had been heard.
        EXPECT_LT(std::abs(got.front()), 0.01f);
        // The held mixer fades in, so the first 220 samples may differ; after them both have to be
        // at the same place and level.
        EXPECT_THAT(Samples(got.begin() + fade, got.end()),
                    Pointwise(FloatEq(), Samples(expected.begin() + fade, expected.end())));
    }
}

TEST(Speaker, TheDeviceGetsTheMix) {
    const desktop::TemporaryFolder folder;
    const auto recording = folder.path() / "recording";
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", recording);
    // Opened after the variables are set, since they choose the driver and its file. Being
    // declared later, the speaker is also destroyed before the variables and the folder.
    const auto speaker = open_speaker();

    Samples recorded;
    // Reads the growing recording again up to 2000 times, 10 ms apart, so it gives up after 20
    // seconds or a little more. Conditions run only on a recording that is not empty, so back() is
    // valid in them.
    const auto wait_until = [&](auto condition) {
        for (int round = 0; round < 2000; ++round) {
            const std::string bytes = read_file(recording);
            // The division drops a last sample that is only partly written.
            recorded.resize(bytes.size() / sizeof(float));
            if (!recorded.empty()) {
                std::memcpy(recorded.data(), bytes.data(), recorded.size() * sizeof(float));
                if (condition()) return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    const auto reaches = [&](float level) {
        return wait_until([&] { return recorded.back() == level; });
    };

    const auto clip = speaker->load(encode(Samples(700, 0.5f)));
    speaker->set_gain(1, 0.5f);
    speaker->play(1, clip, 2);
    ASSERT_TRUE(wait_until([&] {
        return recorded.back() == 0 && *std::max_element(recorded.begin(), recorded.end()) > 0;
    }));
    // 0.5 at half gain is 0.25, and one pass with two repeats gives 2100 such samples: neither the
    // start nor the end is faded.
    EXPECT_EQ(std::count(recorded.begin(), recorded.end(), 0.25f), 3 * 700);

    speaker->play(2, clip, -1);
    ASSERT_TRUE(reaches(0.5f));
    speaker->set_paused(2, true);
    ASSERT_TRUE(reaches(0));
    speaker->set_paused(2, false);
    ASSERT_TRUE(reaches(0.5f));
    speaker->stop(2);
    EXPECT_TRUE(reaches(0));
}

TEST(Speaker, WithoutADeviceItIsSilentOnTheErrorStreamToo) {
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable device("AUDIODEV", "no_such_card");
    // Capture starts before the speaker opens, to catch what the sound library prints by itself.
    // The line written afterwards shows that the error stream works again.
    internal::CaptureStderr();
    const auto speaker = open_speaker();
    std::fputs("later lines still show", stderr);
    EXPECT_EQ(internal::GetCapturedStderr(), "later lines still show");
    EXPECT_NE(dynamic_cast<SilentSpeaker*>(speaker.get()), nullptr);
}

}  // namespace
}  // namespace dovrana::sdl
