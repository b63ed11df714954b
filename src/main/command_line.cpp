/*
 * Turns the command line into HostOptions and hands them to the program's body. The screen size is
 * checked and the deployment file read before the body starts, so a wrong value stops the program
 * early. Errors leave as exceptions, except a request for help, which ends normally.
 */
#include "main/command_line.hpp"

#include "platform/codecs.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <sstream>

namespace dovrana {
namespace {

ScreenSize parse_screen(const std::string& text) {
    constexpr int smallest = 32;
    constexpr int largest = Codecs::max_image_side;
    const auto side = [](const std::string& digits) {
        return as_whole(parse_number(digits), smallest, largest);
    };
    const std::size_t by = text.find('x');
    const auto width = side(text.substr(0, by));
    // Without an x, by + 1 would wrap to 0 and read the whole text again, so "640" would pass as
    // 640x640.
    const auto height = by == std::string::npos ? std::nullopt : side(text.substr(by + 1));
    if (!width || !height) {
        throw std::runtime_error("--screen takes WxH, each from " + std::to_string(smallest) +
                                 " to " + std::to_string(largest));
    }
    return {*width, *height};
}

std::string read_file(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

}  // namespace

int run_program(CLI::App& app, int argc, char** argv,
                const std::function<void(const HostOptions&)>& body) {
    // The options write into these locals, so app must not parse again after this function
    // returns.
    std::string screen = "640x1136";
    std::string documents;
    std::string deployment;
    app.add_option("--screen", screen, "The screen in pixels")
        ->type_name("WxH")
        ->capture_default_str();
    app.add_option("--documents", documents, "Where the game keeps its files")->type_name("DIR");
    app.add_option("--deployment", deployment, "Overrides for deployment.json")->type_name("FILE");

    try {
        app.parse(argc, argv);
        HostOptions options{parse_screen(screen), documents};
        // Stays unset without the option, which differs from the empty string that an empty file
        // gives.
        if (!deployment.empty()) options.deployment = read_file(deployment);
        body(options);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& help) {
        // Help is thrown as a success: exit() prints it and gives 0. Other parse errors go on to
        // the caller.
        return app.exit(help);
    }
}

int report_failure(const char* program, const std::exception& error) noexcept {
    std::cerr << program << ": " << error.what() << '\n';
    return EXIT_FAILURE;
}

}  // namespace dovrana
