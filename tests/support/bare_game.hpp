#pragma once

#include "harness/harness.hpp"
#include "support/engine_fixture.hpp"
#include "support/faulty_disk.hpp"
#include "support/recording_analytics.hpp"

namespace dovrana {

/// The game's frame with no module and no scene in it, on resources of the test's own. A test sets
/// `options` and calls `start`. An error line that it has not taken fails it.
class BareGameTest : public testing::Test, public TestResources {
    desktop::TemporaryFolder documents_;

public:
    BareGameTest();

    RecordingAnalytics analytics;
    FaultyDisk disk;
    HarnessOptions options{.scene = "", .modules = {}};
    std::optional<Harness> game;

    /// Ends the run before, if there was one. The documents stay.
    Context& start();

    /// Has the next run take itself for the desktop simulator.
    void use_simulator();

    /// Empty when there is no such file.
    std::string read_document(const std::string& name) const;
    void write_document(const std::string& name, std::string_view bytes) const;

    // Each gives what has come since it was last called.
    std::vector<std::string> take_printed() { return std::exchange(game->system.printed, {}); }
    std::vector<std::string> take_errors() { return std::exchange(game->system.errors, {}); }
    std::vector<std::string> take_reports() { return std::exchange(analytics.calls, {}); }

protected:
    /// The game ends here, while the members of a subclass that its callbacks use are still there.
    void TearDown() override;
};

}  // namespace dovrana
