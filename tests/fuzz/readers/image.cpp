/*
 * Downloads a picture, puts it on the stage and blurs it, either in a game of its own or on a
 * bench; the input counts as used if the image is alive.
 */
#include "engine/image.hpp"

#include "engine/filter.hpp"
#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/plays.hpp"

namespace dovrana::fuzz {

namespace {

/// Fetches the picture, shows it blurred, and waits with `wait(time)`.
template <class Wait>
bool show_picture(Run& run, Wait wait) {
    run.engine.network.download(run.context, {"https://www.example/a.png"}, "a.png", {});
    wait(100ms);

    auto& image = run.engine.stage.root.add<Image>("a.png", Size{100, 100}, Directory::documents);
    if (!image.alive()) return false;
    image.set_filter({.name = "blur"});
    wait(100ms);
    image.destroy();
    return true;
}

}  // namespace

bool play_image(Sandbox& sandbox) {
    Run run(sandbox);
    return show_picture(run, [&run](Duration time) { run.wait(time); });
}

bool probe_image(Bench& bench) {
    // The time is ignored: one frame brings the answer, and settle does not paint by itself.
    return show_picture(bench.run, [&bench](Duration) {
        bench.settle(1);
        bench.run.engine.paint();
    });
}

}  // namespace dovrana::fuzz
