/*
 * Tests OpeningSpeaker, which takes orders while its device is still being opened on another
 * thread. Opening supplies an opener that blocks until the test allows it, and the Recording it
 * returns logs what reaches the device. Gains and pauses are held back and must not wait, whereas
 * play and stop need the device and wait for it. The tests therefore allow the opening before the
 * first such order.
 */
#include "platform/desktop/opening_speaker.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <future>
#include <string>
#include <vector>

namespace dovrana::desktop {
namespace {

using namespace testing;

/// Writes down what it is told, for a device opened on another thread.
class Recording final : public Speaker {
public:
    explicit Recording(std::vector<std::string>& log) : log_(log) {}

    std::shared_ptr<Clip> load(std::string) override { return nullptr; }
    void play(int channel, std::shared_ptr<Clip>, int loops) override {
        note("play " + std::to_string(channel) + " " + std::to_string(loops));
    }
    void stop(int channel) override { note("stop " + std::to_string(channel)); }
    void set_paused(int channel, bool paused) override {
        note("paused " + std::to_string(channel) + " " + std::to_string(paused));
    }
    void set_gain(int channel, float gain) override {
        // Cut to four characters, so that 0.250000 is logged as 0.25.
        note("gain " + std::to_string(channel) + " " + std::to_string(gain).substr(0, 4));
    }

private:
    void note(const std::string& line) { log_.push_back(line); }

    // Belongs to the Opening, which must outlive the speaker; the tests declare it first for that
    // reason.
    std::vector<std::string>& log_;
};

/// A device that opens only once the test lets it, or after a few seconds if an order waited.
struct Opening {
    std::promise<void> allowed;
    bool opened_when_allowed = false;
    std::vector<std::string> log;

    OpeningSpeaker::Opener opener() {
        // A promise gives out its future only once, so opener() may be called once for each
        // Opening.
        return [this, allowance = allowed.get_future().share()] {
            opened_when_allowed =
                allowance.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            return std::make_unique<Recording>(log);
        };
    }
};

TEST(OpeningSpeaker, HoldsGainsAndPausesUntilTheDeviceOpensAndPlaysOnlyOnIt) {
    Opening device;
    OpeningSpeaker speaker(device.opener());
    speaker.begin();
    // None of these waits for the device.
    EXPECT_EQ(speaker.load("not a sound"), nullptr);
    speaker.set_gain(3, 0.5f);
    speaker.set_paused(3, true);
    speaker.set_gain(3, 0.25f);
    speaker.set_paused(7, false);
    // There is no such channel, so this order is dropped and is missing from the log below.
    speaker.set_gain(Speaker::channel_count + 1, 1);
    EXPECT_THAT(device.log, IsEmpty());

    device.allowed.set_value();
    speaker.play(3, nullptr, 2);
    speaker.set_gain(3, 1);
    speaker.stop(3);
    EXPECT_TRUE(device.opened_when_allowed);
    // What was held comes first, with only the last gain of channel 3: 0.25, not 0.50. Later
    // orders follow as given.
    EXPECT_THAT(device.log, ElementsAre("gain 3 0.25", "paused 3 1", "paused 7 0", "play 3 2",
                                        "gain 3 1.00", "stop 3"));
}

TEST(OpeningSpeaker, AnOrderOpensADeviceThatWasNotBegun) {
    Opening device;
    device.allowed.set_value();
    OpeningSpeaker speaker(device.opener());
    // Held at first; the stop that follows opens the device and brings the gain along.
    speaker.set_gain(1, 0.5f);
    speaker.stop(1);
    EXPECT_THAT(device.log, ElementsAre("gain 1 0.50", "stop 1"));
}

}  // namespace
}  // namespace dovrana::desktop
