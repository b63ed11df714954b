#include "platform/desktop/offscreen_renderer.hpp"

#include "platform/desktop/gl/context.hpp"
#include "platform/desktop/gl/painter.hpp"

namespace dovrana::desktop {

struct OffscreenRenderer::Device {
    gl::Video video{gl::Video::Driver::offscreen};
    gl::Context context{video, "", {1, 1}};
    gl::Painter painter;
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
