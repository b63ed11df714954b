#pragma once

#include "harness/simulation.hpp"
#include "support/pixels.hpp"

#include <gmock/gmock.h>

namespace dovrana {

/// A temporary folder of resources. It starts with the baked deployment and fonts.
class TestResources {
public:
    TestResources();

    const std::filesystem::path& resources() const { return folder_.path(); }

    void write_file(const std::string& path, std::string_view bytes) const;

    /// A PNG file. Unless its name ends in "-hd", a pixel is a content unit.
    void write_image(const std::string& path, const Bitmap& bitmap) const;
    void write_image(const std::string& path, int width, int height, Color fill) const;

    /// A silent sound file.
    void write_sound(const std::string& path, Duration length) const;

private:
    desktop::TemporaryFolder folder_;
};

/// What was on the screen at one moment.
struct Snapshot {
    Bitmap bitmap;
    Screen screen;

    /// The pixel at a content position.
    Pixel at(Vec2 position) const;
};

/// A simulation with resources of its own. An error line that the test has not taken fails it.
class EngineTest : public testing::Test, public TestResources, public Simulation {
public:
    explicit EngineTest(SimulationOptions options = {});
    ~EngineTest() override;

    Group& root = engine.stage.root;

    Snapshot snapshot() { return {engine.capture(), engine.screen}; }

    /// The error lines printed since the last call.
    std::vector<std::string> take_errors() { return std::exchange(system.errors, {}); }
};

}  // namespace dovrana
