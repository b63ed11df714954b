/*
 * Runs the built executables through a shell and judges them only by what leaves the process:
 * output, exit status and the record in the documents folder. The fixture's launch() must come
 * first, as it opens the pipe and learns the process id. expect_a_clean_first_run() then reads the
 * pipe to its end and closes it.
 */
#include "platform/desktop/temporary_folder.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <signal.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <thread>

namespace dovrana {
namespace {

using namespace testing;
using namespace std::chrono_literals;

/// The programs themselves, each as a process with a documents folder of its own.
class Programs : public Test {
protected:
    /// Starts one with no display and no input, and waits until it has written its record.
    void launch(const std::string& name) {
        // The shell prints its own id and then becomes the program through exec, so the first line
        // read is the id that SIGTERM must reach.
        const std::string command =
            "echo $$; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy exec '" DOVRANA_PROGRAMS "/" +
            name + "' --screen 64x96 --documents '" + documents_.path().string() +
            "' </dev/null 2>&1";
        output_ = popen(command.c_str(), "r");
        process = std::stoi(next_line());
        // Gives up after 3000 waits of 10 ms, about 30 s.
        for (int left = 3000; left > 0 && !exists(record_); --left) {
            std::this_thread::sleep_for(10ms);
        }
    }

    void expect_a_clean_first_run() {
        std::vector<std::string> lines;
        // A blank line still carries its newline, so only the end of the output gives an empty
        // string.
        for (std::string line; !(line = next_line()).empty();) lines.push_back(line);
        EXPECT_EQ(pclose(output_), 0) << PrintToString(lines);
        EXPECT_THAT(lines, Contains(MatchesRegex("Xx{12} Dovrana 1\\.13\\.[paiw] - .+ x{13}X\n")));

        const auto record = nlohmann::json::parse(std::ifstream(record_));
        EXPECT_EQ(record.at("music"), true);
        EXPECT_NEAR(record.at("first_run").get<double>(), std::time(nullptr), 600);
    }

    pid_t process = 0;

private:
    std::string next_line() {
        std::array<char, 512> line{};
        return std::fgets(line.data(), line.size(), output_) ? line.data() : "";
    }

    desktop::TemporaryFolder documents_;
    // Built from documents_, so it has to be declared after it.
    std::filesystem::path record_ = documents_.path() / "session.dat";
    FILE* output_ = nullptr;
};

TEST_F(Programs, TheGameStartsAndEndsWhenAskedTo) {
    launch("dovrana");
    kill(process, SIGTERM);
    expect_a_clean_first_run();
}

TEST_F(Programs, TheDriverStartsAndEndsWithItsInput) {
    launch("dovrana-drive");
    expect_a_clean_first_run();
}

}  // namespace
}  // namespace dovrana
