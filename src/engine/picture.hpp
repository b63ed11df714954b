#pragma once

#include "engine/geometry.hpp"
#include "platform/renderer.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace dovrana {

/// A rectangle of a texture, with what the painter needs to draw no more of it than it must.
struct Region {
    std::shared_ptr<Texture> texture;  // null: plain white
    Rect uv = unit_rect;
    Rect ink = unit_rect;    // the fractions of the region outside which it is transparent
    Rect solid = unit_rect;  // the fractions around what is at least half opaque; empty for none
    bool opaque = false;
};

struct DecodedImage {
    Bitmap bitmap;
    float density = 1;  // pixels per content unit

    Size size() const {
        return {static_cast<float>(bitmap.width) / density,
                static_cast<float>(bitmap.height) / density};
    }
};

/// Pixels made ready for drawing.
class Picture {
public:
    explicit Picture(DecodedImage image);

    /// In content units, whatever the density.
    Size size() const { return size_; }
    std::size_t bytes() const { return sizeof(Pixel) * width_ * height_; }

    const Region& whole() const { return whole_; }
    Region region(const Rect& uv) const;

    /// Whether a region of it is held anywhere.
    bool in_use() const { return whole_.texture.use_count() > 1; }

private:
    /// The box of pixels around the marked cells that meet those pixels, if any.
    std::optional<Rect> cells_around(const std::vector<bool>& cells, const Rect& pixels) const;

    Size size_;
    int width_;
    int height_;
    int columns_;
    // Coarse grids, row by row: cells with any ink, and cells with a pixel at least half opaque.
    std::vector<bool> inked_cells_;
    std::vector<bool> solid_cells_;
    Region whole_;
};

}  // namespace dovrana
