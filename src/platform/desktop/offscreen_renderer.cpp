/*
 * Draws pictures with OpenGL ES on SDL's offscreen video driver. Both drawing calls go through
 * `current_device`, which makes the device at the first one and makes its context current before
 * each.
 */
#include "platform/desktop/offscreen_renderer.hpp"

#include "platform/sdl/gl/context.hpp"
#include "platform/sdl/gl/painter.hpp"

namespace dovrana::desktop {

// The order of the members matters: the context is made from the video and must be destroyed
// before it.
struct OffscreenRenderer::Device {
    sdl::gl::Video video{sdl::gl::Video::Driver::offscreen};
    sdl::gl::Context context{video, "", {1, 1}};
    sdl::gl::Painter painter;
};

OffscreenRenderer::OffscreenRenderer() = default;
OffscreenRenderer::~OffscreenRenderer() = default;

void OffscreenRenderer::present(const DrawList& picture) {
    current_device().painter.draw_unseen(picture);
    glFinish();
}

Bitmap OffscreenRenderer::capture(const DrawList& picture) {
    return current_device().painter.capture(picture);
}

OffscreenRenderer::Device& OffscreenRenderer::current_device() {
    if (!device_) device_ = std::make_unique<Device>();
    device_->context.make_current();
    return *device_;
}

}  // namespace dovrana::desktop
