#include "fuzz/readers/bench.hpp"

namespace dovrana::fuzz {

Bench::Bench(std::size_t variant) : sandbox(variant), run(sandbox) {
    run.wait(frame_time);
    documents_ = sandbox.files.documents;
    // The session as each input finds it, read from those documents once rather than every time.
    context.utils.loadSession();
    session_ = context.session;
    sandbox.system.errors.clear();
}

void Bench::reset() {
    // What the last input left to go at the frame's end goes now.
    settle(1);
    sandbox.files.documents = documents_;
    sandbox.http.bodies.clear();
    sandbox.http.poll();
    sandbox.system.errors.clear();
    sandbox.system.printed.clear();
    sandbox.system.opened.clear();
    sandbox.system.pass(-passed_);
    passed_ = {};
    context.session = session_;
}

void Bench::settle(int frames, Duration step) {
    for (int frame = 0; frame < frames; ++frame) {
        pass(step);
        run.engine.advance(step);
    }
}

void Bench::pass(Duration time) {
    sandbox.system.pass(time);
    passed_ += time;
}

Bench& Benches::for_input(std::string_view input) {
    // A sandbox takes the screen from the variant's evenness, and a debug build from a seventh.
    constexpr std::array<std::size_t, 4> kinds{2, 1, 0, 7};
    const std::size_t variant = input.size();
    const std::size_t kind = (variant % 7 == 0 ? 2 : 0) + variant % 2;
    auto& bench = benches_.at(kind);
    if (!bench) bench = std::make_unique<Bench>(kinds.at(kind));
    return *bench;
}

}  // namespace dovrana::fuzz
