#include "engine/image.hpp"

#include "engine/filter.hpp"
#include "fuzz/readers/plays.hpp"

namespace dovrana::fuzz {

bool play_image(Sandbox& sandbox) {
    Run run(sandbox);
    run.engine.network.download(run.context, {"https://www.example/a.png"}, "a.png", {});
    run.wait(100ms);

    auto& image = run.engine.stage.root.add<Image>("a.png", Size{100, 100}, Directory::documents);
    if (!image.alive()) return false;
    image.set_filter({.name = "blur"});
    run.wait(100ms);
    return true;
}

}  // namespace dovrana::fuzz
