#pragma once

#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/letterbox.hpp"

#include <vector>

union SDL_Event;

namespace dovrana::sdl {

/// Passes a window's events on to an application. Every touch that begins also ends or is
/// cancelled, and suspending and resuming alternate.
class WindowInput {
public:
    WindowInput(Application& application, ScreenSize screen)
        : application_(application), screen_(screen) {}

    /// `window` is its size in the units of mouse events.
    void handle(const SDL_Event& event, ScreenSize window);

    /// The part of the screen that the last picture showed.
    void show(PixelRect shown) { shown_ = shown; }

    /// Where the screen lies in a window of this size.
    Viewport viewport(ScreenSize window) const { return letterbox(screen_, window, shown_); }

    bool is_suspended() const { return suspended_; }
    bool is_closed() const { return closed_; }

private:
    void handle_mouse(const SDL_Event& event, ScreenSize window);
    void handle_touch(const SDL_Event& event, ScreenSize window);
    void handle_key(const SDL_Event& event);
    void handle_window(const SDL_Event& event);

    void send(FingerEvent in_window, ScreenSize window);
    void cancel_touches();
    void set_suspended(bool suspended);

    Application& application_;
    ScreenSize screen_;
    PixelRect shown_;
    std::vector<FingerEvent> fingers_down_;
    bool suspended_ = false;
    bool closed_ = false;
};

}  // namespace dovrana::sdl
