#include "engine/mask.hpp"

namespace dovrana {

Mask::Mask(DecodedImage image, Vec2 center)
    : area_(Rect::around(center, image.size())),
      width_(image.bitmap.width),
      height_(image.bitmap.height) {
    open_.reserve(image.bitmap.pixels.size());
    for (Pixel& pixel : image.bitmap.pixels) {
        pixel.r = static_cast<std::uint8_t>((pixel.r + pixel.g + pixel.b) / 3);
        open_.push_back(pixel.r >= 128);
    }
    texture_->source = std::move(image.bitmap);
}

bool Mask::shows(Vec2 point) const {
    if (!area_.contains(point)) return false;
    const auto pixel = [](float fraction, int count) {
        return std::min(static_cast<int>(fraction * static_cast<float>(count)), count - 1);
    };
    return open_[pixel((point.y - area_.top) / area_.height(), height_) * width_ +
                 pixel((point.x - area_.left) / area_.width(), width_)];
}

}  // namespace dovrana
