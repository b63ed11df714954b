#pragma once

#include "platform/platform.hpp"

#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace dovrana {

/// The options that the game and its driver share.
struct HostOptions {
    ScreenSize screen;
    std::filesystem::path documents;        // empty when not given
    std::optional<std::string> deployment;  // the file's content
};

/// Adds the shared options to `app`, parses, and runs `body`. Throws when an option is wrong.
int run_program(CLI::App& app, int argc, char** argv,
                const std::function<void(const HostOptions&)>& body);

/// Writes one line on the standard error, and gives the status to exit with.
int report_failure(const char* program, const std::exception& error) noexcept;

}  // namespace dovrana
