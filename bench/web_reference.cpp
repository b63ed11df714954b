// The bare drawing in the browser, one frame at each of the page's animation frames, on a canvas
// that fills the page at the device's pixel ratio, as the game's does. The page reads
// `window.bare`: the milliseconds each frame took to draw, and when the first was drawn, in
// milliseconds since the page was opened.
#include "reference.hpp"

#include <emscripten.h>

#include <memory>

namespace {

// Enough for minutes of frames; later ones are not kept.
constexpr int kept_frames = 20000;

EM_JS(void, record_frame, (double drawn_at, double spent, int kept), {
    if (!window.bare) window.bare = {frames : [], firstFrameAt : drawn_at};
    if (window.bare.frames.length < kept) window.bare.frames.push(spent);
});

void draw(void* reference) {
    const double started = emscripten_get_now();
    static_cast<dovrana::BareReference*>(reference)->draw_frame();
    const double drawn_at = emscripten_get_now();
    record_frame(drawn_at, drawn_at - started, kept_frames);
}

}  // namespace

int main() {
    // Lives as long as the page: main's stack is given back once the loop is set.
    auto reference = std::make_unique<dovrana::BareReference>(dovrana::BareReference::Where::page);
    emscripten_set_main_loop_arg(draw, reference.release(), 0, true);
}
