#pragma once

#include "platform/platform.hpp"

#include <memory>

struct SDL_Window;

namespace dovrana::sdl::gl {

/// Keeps SDL's video running. The first one alive in a process chooses the driver.
class Video {
public:
    enum class Driver { display, offscreen };

    /// Throws `std::runtime_error` when the driver does not start.
    explicit Video(Driver driver);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
};

/// A window, hidden at first, with an OpenGL ES 2.0 context of its own.
class Context {
public:
    /// Leaves the context current. Throws `std::runtime_error` when there is none to be had.
    Context(const Video& video, const char* title, ScreenSize size);

    SDL_Window* window() const { return window_.get(); }
    void make_current() const;

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace dovrana::sdl::gl
