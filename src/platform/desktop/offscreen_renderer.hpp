#pragma once

#include "platform/renderer.hpp"

#include <memory>

namespace dovrana::desktop {

/// Draws without a display, and costs nothing until it first draws. That throws
/// `std::runtime_error` on a machine without OpenGL ES.
class OffscreenRenderer : public Renderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer() override;

    /// Returns when the device has finished drawing.
    void present(const DrawList& picture) override;
    Bitmap capture(const DrawList& picture) override;

private:
    struct Device;

    Device& current_device();

    std::unique_ptr<Device> device_;
};

}  // namespace dovrana::desktop
