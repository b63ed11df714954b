#pragma once

#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "platform/renderer.hpp"

#include <memory>
#include <string>

namespace dovrana::desktop {

/// A resizable window that shows the screen scaled to fit, and the main loop.
class Window : public Renderer {
public:
    /// Throws `std::runtime_error`, with a one-line message, when there is no display.
    Window(const std::string& title, ScreenSize screen);
    ~Window() override;

    void set_icon(const Bitmap& icon);

    /// Shows the window and drives the application until it is closed, or SIGINT or SIGTERM comes.
    void run(Application& application);

    void present(const DrawList& picture) override;
    Bitmap capture(const DrawList& picture) override;

private:
    struct Device;

    ScreenSize screen_;
    std::unique_ptr<Device> device_;
};

}  // namespace dovrana::desktop
