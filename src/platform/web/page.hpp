#pragma once

#include "platform/application.hpp"
#include "platform/platform.hpp"
#include "platform/renderer.hpp"
#include "platform/sdl/frame_pacer.hpp"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

    /// Fills in, after each frame, the milliseconds that its update spent on each kind of work
    /// named, for `frames`. It must change nothing.
    using TakeParts = std::function<void(std::vector<double>& milliseconds)>;
    void record_parts(std::vector<std::string> names, TakeParts take);

    /// How long the last frames took, as the driver tells it: `{"count": frames so far, "parts":
    /// [names], "frames": [[update_ms, draw_ms], ...]}`, the last `frames_kept` of them, oldest
    /// first. A frame that spent `part_shown` or more on a part carries all its parts after those.
    std::string frames() const;

    static constexpr std::size_t frames_kept = 600;
    static constexpr double part_shown = 0.05;

private:
    struct Device;

    struct FrameTimes {
        double update;
        double draw;
        std::vector<double> parts;  // empty when none reached `part_shown`
    };

    void frame();

    ScreenSize screen_;
    std::unique_ptr<Device> device_;
    std::deque<FrameTimes> frames_;
    std::uint64_t frame_count_ = 0;
    std::vector<std::string> part_names_;
    TakeParts take_parts_;
    std::vector<double> parts_;
};

}  // namespace dovrana::web
