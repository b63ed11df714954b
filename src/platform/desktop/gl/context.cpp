/*
 * Starts SDL's video subsystem and opens a hidden window with an OpenGL ES 2.0 context on it. A
 * `Context` asks for a `Video` to show that the subsystem is up, but does not keep it, so the
 * caller must let the `Video` live longer. Failures are thrown as `std::runtime_error`.
 */
#include "platform/desktop/gl/context.hpp"

#include <SDL.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace dovrana::desktop::gl {
namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// With no display to open, SDL quietly falls back on a driver that shows nothing.
bool fell_back_on_no_display() {
    const char* asked_for = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // A driver that was asked for by name is accepted, even one that shows nothing.
    if (asked_for && *asked_for) return false;
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver == "offscreen" || driver == "dummy" || driver == "evdev";
}

}  // namespace

Video::Video(Driver driver) {
    if (driver == Driver::offscreen) {
        // SDL would turn SIGINT and SIGTERM into events that nobody reads.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        // The override priority beats a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        const int result = SDL_InitSubSystem(SDL_INIT_VIDEO);
        // Both hints are reset before the result is checked, so a failure does not leave them
        // behind.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
        if (result != 0) fail("cannot draw off screen");
        return;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot open a display");
    if (fell_back_on_no_display()) {
        // The destructor does not run when the constructor throws, so the subsystem is closed
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open a display");
    }
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Context::Context(const Video&, const char* title, int width, int height)
    : window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    window_.reset(SDL_CreateWindow(
        title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window()));
    if (!context_) fail("cannot start OpenGL ES 2.0");
}

void Context::make_current() const {
    // OpenGL calls act on the calling thread's current context, so this must come before drawing
    // whenever another may have taken its place.
    if (SDL_GL_MakeCurrent(window(), context_.get()) != 0) fail("lost the OpenGL context");
}

}  // namespace dovrana::desktop::gl
