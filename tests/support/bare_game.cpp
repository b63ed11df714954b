/*
 * Sets up a game on temporary folders, with a faulty disk and recorded analytics in place of real
 * ones, and runs it as often as a test calls `start`.
 */
#include "support/bare_game.hpp"

#include <fstream>

namespace dovrana {

BareGameTest::BareGameTest() {
    options.host.documents = documents_.path();
    options.host.resources = resources();
    options.host.file_calls = &disk;
    analytics.install(options.host.plugins);
    // Both names get the same WAV data, whatever the extension says.
    for (const std::string type : {".ogg", ".caf"}) {
        write_sound("sfx/snd_generic" + type, 100ms);
        write_sound("sfx/bg_music" + type, 1s);
    }
}

Context& BareGameTest::start() {
    // Checks the old run's errors before `emplace` destroys them.
    TearDown();
    return game.emplace(options).context;
}

void BareGameTest::use_simulator() {
    options.host.deployment = R"({"system": {"environment": "simulator"}})";
}

std::string BareGameTest::read_document(const std::string& name) const {
    std::ostringstream bytes;
    // A file that cannot be opened inserts nothing, so the result is empty.
    bytes << std::ifstream(documents_.path() / name, std::ios::binary).rdbuf();
    return bytes.str();
}

void BareGameTest::write_document(const std::string& name, std::string_view bytes) const {
    std::ofstream(documents_.path() / name, std::ios::binary) << bytes;
}

void BareGameTest::TearDown() {
    if (!game) return;
    EXPECT_THAT(take_errors(), testing::IsEmpty());
    game.reset();
}

}  // namespace dovrana
