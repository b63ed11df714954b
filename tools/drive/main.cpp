/*
 * Plays one game for a whole session, reading a command from each line of the standard input and
 * writing its answer to the standard output until the input ends. The command line fills the
 * options first, the host given by `run_program` completes them, and then the game is made.
 */
#include "drive/driver.hpp"
#include "main/command_line.hpp"

#include <CLI/CLI.hpp>

#include <ctime>
#include <iostream>

int main(int argc, char** argv) try {
    using namespace dovrana;
    // The game's own prints go to the standard error, apart from the JSON answers.
    HarnessOptions options{
        .host = {.epoch = std::time(nullptr), .reads_ahead = true, .echo = &std::cerr}};
    std::string target = "play";

    CLI::App app("Play Dovrana without a window, by commands on the standard input.",
                 "dovrana-drive");
    app.add_option("--seed", options.host.seed, "Seeds the game's chance")->capture_default_str();
    app.add_option("--epoch", options.host.epoch, "The wall clock at the start")
        ->type_name("SECONDS")
        ->check(CLI::Range(UnixTime{0}, UnixTime{1} << 37));
    app.add_option("--target", target, "play, amazon, itunes or windows")->capture_default_str();
    app.add_flag("--debug", options.debug, "Run as a debug build");
    app.add_option("--scene", options.scene, "The scene to enter in place of the menu");

    return run_program(app, argc, argv, [&](const HostOptions& host) {
        const auto store = target_named(target);
        if (!store) throw std::runtime_error("there is no target " + target);
        options.target = *store;
        options.host.screen = host.screen;
        options.host.documents = host.documents;
        options.host.deployment = host.deployment;

        // The driver is declared after the game, so it goes first and can still unhook itself.
        Harness game(options);
        Driver driver(game);
        for (std::string line; std::getline(std::cin, line);) {
            // Without the flush, a program that waits for each answer before its next command
            // could wait forever.
            std::cout << driver.answer(line) << '\n' << std::flush;
        }
    });
} catch (const std::exception& error) {
    return dovrana::report_failure("dovrana-drive", error);
}
