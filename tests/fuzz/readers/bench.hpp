#pragma once

#include "fuzz/readers/sandbox.hpp"
#include "toolkit/session.hpp"

namespace dovrana::fuzz {

/// A device on which the game has started once, for readers that are tried on it one input after
/// another. Each input finds the documents of the start-up and no server answer of the last one.
class Bench {
public:
    explicit Bench(std::size_t variant);

    Sandbox sandbox;
    Run run;
    Context& context = run.context;

    /// Back to the documents of the start-up, with no answers, lines or time of earlier inputs.
    void reset();

    /// Frames without painting. The answers to requests made so far arrive with the first.
    void settle(int frames = 2, Duration step = frame_time);

    /// Moves the clock on, as far as the next reset.
    void pass(Duration time);

private:
    Folder documents_;
    Session session_;
    Duration passed_{};
};

/// A bench for each kind of device, made when an input first needs it. As with `feed`, the size of
/// the input chooses the kind: the screen, and whether it is a debug build.
class Benches {
public:
    Bench& for_input(std::string_view input);

private:
    std::array<std::unique_ptr<Bench>, 4> benches_;
};

}  // namespace dovrana::fuzz
