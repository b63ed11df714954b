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
#include <numbers>
#include <sstream>
#include <thread>

namespace dovrana::sdl {
namespace {

using namespace testing;
using Samples = std::vector<float>;

constexpr int caf = SF_FORMAT_CAF | SF_FORMAT_FLOAT;
constexpr int ogg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;

std::string read_file(const std::filesystem::path& path) {
    return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}

std::string encode(const Samples& samples, int format = caf, int rate = mixing_rate,
                   int channels = 1) {
    const desktop::TemporaryFolder folder;
    SF_INFO info{.samplerate = rate, .channels = channels, .format = format};
    SNDFILE* file = sf_open((folder.path() / "clip").c_str(), SFM_WRITE, &info);
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
    return read_file(folder.path() / "clip");
}

/// 441 Hz, which is a hundred samples a wave at the mixing rate.
Samples tone(int frames, float level = 0.5f, int rate = mixing_rate, int channels = 1) {
    Samples samples;
    for (int i = 0; i < frames; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 441 * i / rate);
        samples.insert(samples.end(), channels, level * static_cast<float>(wave));
    }
    return samples;
}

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
    EXPECT_DOUBLE_EQ(speaker.load(encode(Samples(8000), caf, 8000, 2))->length().count(), 500);
    for (const std::string& bytes : {std::string(), std::string(500, 'x'), vorbis.substr(0, 100),
                                     vorbis.substr(0, vorbis.size() - 100), encode({})}) {
        EXPECT_EQ(speaker.load(bytes), nullptr) << bytes.size();
    }
}

TEST_F(MixerTest, RepeatsVorbisWithoutASeam) {
    for (const int length : {900, 132'300}) {
        const auto clip = mixer.load(encode(tone(length), ogg));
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
        mixer.play(32, mixer.load(encode(tone(rate, 0.5f, rate, 2), caf, rate, 2)), 0);
        EXPECT_THAT(listen(mixing_rate), Pointwise(FloatNear(0.01f), tone(mixing_rate)));
        EXPECT_THAT(listen(100), Each(FloatNear(0, 0.001f)));
    }
}

TEST_F(MixerTest, GainPauseAndStopActWithoutAClick) {
    const auto steady = mixer.load(encode(Samples(500, 0.8f)));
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
    EXPECT_LT(largest_step(heard), 0.005f);
}

TEST_F(MixerTest, APausedClipKeepsItsPlace) {
    mixer.play(1, mixer.load(encode(Samples(3000, 0.5f))), 0);
    listen(1000);
    mixer.set_paused(1, true);
    listen(10'000);
    mixer.set_paused(1, false);
    listen(10'000);
    EXPECT_EQ(std::count_if(heard.begin(), heard.end(), [](float sample) { return sample != 0; }),
              3000);
}

TEST_F(MixerTest, ALoudMixIsTurnedDownInsteadOfClipped) {
    const auto loud = mixer.load(encode(tone(1000, 0.7f)));
    for (int channel = 1; channel <= 6; ++channel) mixer.play(channel, loud, -1);
    listen(1000);
    EXPECT_THAT(listen(1000), Pointwise(FloatNear(0.03f), tone(1000, 0.98f)));
    EXPECT_THAT(heard, Each(AllOf(Gt(-1), Lt(1))));

    for (int channel = 2; channel <= 6; ++channel) mixer.stop(channel);
    listen(20'000);
    EXPECT_THAT(listen(1000), Pointwise(FloatNear(0.001f), tone(1000, 0.7f)));
}

TEST(Speaker, TheDeviceGetsTheMix) {
    const desktop::TemporaryFolder folder;
    const auto recording = folder.path() / "recording";
    const ScopedVariable driver("SDL_AUDIODRIVER", "disk");
    const ScopedVariable file("SDL_DISKAUDIOFILE", recording);
    const auto speaker = open_speaker();

    Samples recorded;
    const auto wait_until = [&](auto condition) {
        for (int round = 0; round < 2000; ++round) {
            const std::string bytes = read_file(recording);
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
    internal::CaptureStderr();
    const auto speaker = open_speaker();
    std::fputs("later lines still show", stderr);
    EXPECT_EQ(internal::GetCapturedStderr(), "later lines still show");
    EXPECT_NE(dynamic_cast<SilentSpeaker*>(speaker.get()), nullptr);
}

}  // namespace
}  // namespace dovrana::sdl
