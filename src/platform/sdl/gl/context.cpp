#include "platform/sdl/gl/context.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>

#ifdef __SANITIZE_ADDRESS__
// Once SDL unloads the graphics driver, whatever the driver's statics held reads as leaked, by a
// module with no name to suppress. Keeping libraries loaded hides no leak of ours.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif

namespace dovrana::sdl::gl {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to choose, SDL falls back on a driver that shows nothing. Wayland is tried only where it
/// can be found, since its library complains aloud. A browser has its canvas only.
std::string display_drivers() {
#ifdef __EMSCRIPTEN__
    return "emscripten";  // the page's canvas
#endif
    const char* asked_for = SDL_getenv("SDL_VIDEODRIVER");
    if (asked_for && *asked_for) return asked_for;
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

}  // namespace

Video::Video(Driver driver) {
    const bool offscreen = driver == Driver::offscreen;
    const std::string drivers = offscreen ? "offscreen" : display_drivers();
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers.c_str(), SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into events, which only a window's loop reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail(offscreen ? "cannot draw off screen" : "cannot open a display");
    }
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const Video&, const char* title, ScreenSize size)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_) fail("cannot start OpenGL ES 2.0");
}

void Context::make_current() const {
    if (SDL_GL_MakeCurrent(window(), context_.get()) != 0) fail("lost the OpenGL context");
}

}  // namespace dovrana::sdl::gl
