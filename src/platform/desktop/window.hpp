#pragma once

#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "platform/renderer.hpp"

#include <memory>
#include <string>

namespace dovrana::desktop {

/// A resizable window that shows the screen scaled to fit, and the main loop. It is made in two
/// steps, so that the game can start up on another thread while the window opens: until `open`
/// has returned, nothing may be drawn.
class Window : public Renderer {
public:
    /// Connects to the display. Throws `std::runtime_error`, with a one-line message, when there
    /// is none.
    Window(const std::string& title, ScreenSize screen);
    ~Window() override;

    /// Makes the window, still hidden, and its drawing context, current on the calling thread,
    /// which must be the one that made the window, and readies what most frames draw with.
    /// Throws `std::runtime_error` when it cannot.
    void open();

    void set_icon(const Bitmap& icon);

    /// Shows the window and drives the application until it is closed, or SIGINT or SIGTERM comes.
    void run(Application& application);

    void present(const DrawList& picture) override;
    Bitmap capture(const DrawList& picture) override;

private:
    struct Device;

    std::string title_;
    ScreenSize screen_;
    std::unique_ptr<Device> device_;
};

}  // namespace dovrana::desktop
