#pragma once

#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "platform/renderer.hpp"
#include "platform/sdl/frame_pacer.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace dovrana::web {

/// The page's canvas, which fills the page at the device's pixel ratio and shows the screen scaled
/// to fit, and the main loop, which the browser calls before it paints.
class Page : public Renderer {
public:
    /// The page's size in the device's pixels now.
    static ScreenSize device_size();

    /// Throws `std::runtime_error` when the browser gives no WebGL.
    explicit Page(ScreenSize screen);
    ~Page() override;

    /// Drives the application from the browser's frames. Returns at once; the application must
    /// outlive the page.
    void run(Application& application);

    void present(const DrawList& picture) override;
    Bitmap capture(const DrawList& picture) override;
    /// The browser keeps textures apart from the page's memory.
    void upload(Texture& texture) override;

    /// Passes the events that came on; the page calls it as soon as it is hidden or shown, since
    /// no frame runs while it is hidden.
    void pass_events_on();

    /// The CSS pixel of the canvas where a pixel of the screen is shown.
    std::array<double, 2> canvas_point(double x, double y) const;

    /// How long the last frames took, as the driver tells it: `{"count": frames so far, "frames":
    /// [[update_ms, draw_ms], ...]}`, the last `frames_kept` of them, oldest first.
    std::string frames() const;

    static constexpr std::size_t frames_kept = 600;

private:
    struct Device;

    void frame();

    ScreenSize screen_;
    std::unique_ptr<Device> device_;
    std::deque<std::array<double, 2>> frames_;
    std::uint64_t frame_count_ = 0;
};

}  // namespace dovrana::web
