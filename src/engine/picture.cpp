#include "engine/picture.hpp"

#include <cmath>
#include <optional>

namespace dovrana {
namespace {

constexpr int cell = 8;  // pixels

constexpr int cells_for(int pixels) {
    return (pixels + cell - 1) / cell;
}

}  // namespace

Picture::Picture(DecodedImage image)
    : size_(image.size()),
      width_(image.bitmap.width),
      height_(image.bitmap.height),
      columns_(cells_for(width_)),
      inked_cells_(static_cast<std::size_t>(columns_) * cells_for(height_)) {
    unsigned common_alpha = 0xff;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = &image.bitmap.at(0, y);
        for (int column = 0; column < columns_; ++column) {
            unsigned any_alpha = 0;
            for (int x = column * cell; x < std::min(width_, (column + 1) * cell); ++x) {
                any_alpha |= row[x].a;
                common_alpha &= row[x].a;
            }
            if (any_alpha != 0) inked_cells_[y / cell * columns_ + column] = true;
        }
    }
    whole_.opaque = common_alpha == 0xff;
    whole_.texture = std::make_shared<Texture>();
    whole_.texture->source = std::move(image.bitmap);
    whole_.ink = region(unit_rect).ink;
}

Region Picture::region(const Rect& uv) const {
    const Rect pixels =
        Rect::at({}, {static_cast<float>(width_), static_cast<float>(height_)}).part(uv);
    Region result{whole_.texture, uv, {}, whole_.opaque};
    if (pixels.empty()) return result;

    const auto cell_of = [](float pixel, int limit) {
        return static_cast<int>(std::clamp(pixel, 0.0f, static_cast<float>(limit - 1))) / cell;
    };

    std::optional<Rect> inked;
    for (int row = cell_of(pixels.top, height_); row <= cell_of(pixels.bottom - 1, height_);
         ++row) {
        for (int column = cell_of(pixels.left, width_); column <= cell_of(pixels.right - 1, width_);
             ++column) {
            if (!inked_cells_[row * columns_ + column]) continue;
            const Rect box = Rect::at(
                {static_cast<float>(column * cell), static_cast<float>(row * cell)}, {cell, cell});
            inked = inked ? inked->united(box) : box;
        }
    }

    if (!inked) return result;
    const Rect box = inked->grown(1);  // filtering smears the last pixel into the next
    const auto across = [&](float x) {
        return std::clamp((x - pixels.left) / pixels.width(), 0.0f, 1.0f);
    };
    const auto down = [&](float y) {
        return std::clamp((y - pixels.top) / pixels.height(), 0.0f, 1.0f);
    };
    result.ink = {across(box.left), down(box.top), across(box.right), down(box.bottom)};
    return result;
}

}  // namespace dovrana
