#pragma once

#include "engine/picture.hpp"

namespace dovrana {

/// A picture whose grey value is the opacity of the node it lies on. Nothing shows beyond it.
class Mask {
public:
    Mask(DecodedImage image, Vec2 center);

    // Both in the node's own coordinates.
    const Rect& area() const { return area_; }
    bool shows(Vec2 point) const;

    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    Rect area_;
    int width_;
    int height_;
    static constexpr std::size_t word_bits = 64;

    // For touches: the pixels that are mostly see-through, a bit each from the lowest, row by row.
    std::vector<std::uint64_t> open_;
    std::shared_ptr<Texture> texture_ = std::make_shared<Texture>();
};

}  // namespace dovrana
