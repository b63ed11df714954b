/*
 * Fills a temporary resource folder with small generated files and runs a simulation on it. The
 * folder is a base class that comes before the simulation, so it is complete when the simulation
 * is handed its path.
 */
#include "support/engine_fixture.hpp"

#include <fstream>

namespace dovrana {
namespace {

namespace fs = std::filesystem;

SimulationOptions with_resources(SimulationOptions options, const fs::path& folder) {
    options.resources = folder;
    return options;
}

std::string little_endian(std::size_t value, int bytes) {
    std::string text;
    // Lowest byte first: 8000 is 0x1F40, so four bytes give 40 1F 00 00.
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> (8 * i));
    return text;
}

// The size counts the body alone. No padding byte is added, so a body must have an even length, as
// those below do.
std::string chunk(const std::string& name, const std::string& body) {
    return name + little_endian(body.size(), 4) + body;
}

}  // namespace

TestResources::TestResources() {
    for (const char* name : {"deployment.json", "fonts"}) {
        // These are copies, so a test can overwrite them without touching the baked files.
        fs::copy(baked_resources() / name, resources() / name, fs::copy_options::recursive);
    }
}

void TestResources::write_file(const std::string& path, std::string_view bytes) const {
    const fs::path file = resources() / path;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void TestResources::write_image(const std::string& path, const Bitmap& bitmap) const {
    write_file(path, sdl::SdlCodecs().encode_image(bitmap, ImageFormat::png).value());
}

void TestResources::write_image(const std::string& path, int width, int height, Color fill) const {
    write_image(path, Bitmap(width, height, fill.premultiplied()));
}

void TestResources::write_sound(const std::string& path, Duration length) const {
    constexpr std::size_t rate = 8000, pcm = 1, channels = 1, sample_bytes = 2;
    const std::string format = little_endian(pcm, 2) + little_endian(channels, 2) +
                               little_endian(rate, 4) + little_endian(rate * sample_bytes, 4) +
                               little_endian(sample_bytes, 2) + little_endian(8 * sample_bytes, 2);
    // 100 ms at 8000 samples a second is 800 samples, or 1600 zero bytes. A fraction of a sample
    // is dropped.
    const std::string samples(static_cast<std::size_t>(length * rate / 1s) * sample_bytes, '\0');
    write_file(path, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

Pixel Snapshot::at(Vec2 position) const {
    const Vec2 pixel = screen.to_pixels()(position);
    // A position on the right or bottom edge maps one past the last pixel: 640 in a bitmap 640
    // wide reads column 639.
    return bitmap.at(std::clamp(static_cast<int>(pixel.x), 0, bitmap.width - 1),
                     std::clamp(static_cast<int>(pixel.y), 0, bitmap.height - 1));
}

EngineTest::EngineTest(SimulationOptions options)
    : Simulation(with_resources(std::move(options), resources())) {}

EngineTest::~EngineTest() {
    // Runs before the simulation base is destroyed, while its error list still exists.
    EXPECT_THAT(take_errors(), testing::IsEmpty());
}

}  // namespace dovrana
