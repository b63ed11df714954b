/*
 * Scans an image's alpha once into two coarse grids of 8 by 8 pixel cells, one for any ink and one
 * for pixels at least half opaque, and then hands the pixels to a shared texture. `region` later
 * finds the bounds of any part from the grids alone, so it works without the pixels. The bounds
 * are rounded out to whole cells, which may make them too large but cheap to find.
 */
#include "engine/picture.hpp"

#include <cmath>
#include <optional>

namespace dovrana {
namespace {

constexpr int cell = 8;  // pixels

// Fainter pixels, such as a soft shadow's, are seen as a shade rather than a thing to touch.
constexpr unsigned solid_alpha = 0x80;

// Rounds up, so that a partly filled last cell counts: 17 pixels take 3 cells.
constexpr int cells_for(int pixels) {
    return (pixels + cell - 1) / cell;
}

}  // namespace

// The members are set in the order of their declaration, and the grids' sizes build on `columns_`,
// which builds on `width_`. All of them are read before the bitmap is moved away.
Picture::Picture(DecodedImage image)
    : size_(image.size()),
      width_(image.bitmap.width),
      height_(image.bitmap.height),
      columns_(cells_for(width_)),
      inked_cells_(static_cast<std::size_t>(columns_) * cells_for(height_)),
      solid_cells_(inked_cells_.size()) {
    unsigned common_alpha = 0xff;
    for (int y = 0; y < height_; ++y) {
        const Pixel* row = &image.bitmap.at(0, y);
        for (int column = 0; column < columns_; ++column) {
            unsigned any_alpha = 0;
            unsigned most_alpha = 0;
            // The last column may be narrower: with a width of 20, column 2 covers x from 16 to
            // 19.
            for (int x = column * cell; x < std::min(width_, (column + 1) * cell); ++x) {
                any_alpha |= row[x].a;
                // Stays 0xff only while every pixel is 0xff, since any lower alpha lacks a bit.
                common_alpha &= row[x].a;
                most_alpha = std::max<unsigned>(most_alpha, row[x].a);
            }
            const auto index = static_cast<std::size_t>(y / cell) * columns_ + column;
            if (any_alpha != 0) inked_cells_[index] = true;
            if (most_alpha >= solid_alpha) solid_cells_[index] = true;
        }
    }
    whole_.opaque = common_alpha == 0xff;
    whole_.texture = std::make_shared<Texture>();
    whole_.texture->source = std::move(image.bitmap);
    // `region` copies the texture and `opaque` from `whole_`, so both are set by now. The local's
    // hold on the texture ends with the constructor, which leaves `in_use` false.
    const Region whole = region(unit_rect);
    whole_.ink = whole.ink;
    whole_.solid = whole.solid;
}

std::optional<Rect> Picture::cells_around(const std::vector<bool>& cells,
                                          const Rect& pixels) const {
    // The right and bottom edges lie outside the box, hence the callers' minus one: pixels from 4
    // to 17 meet columns 0 to 2. Clamping keeps the index inside the grid.
    const auto cell_of = [](float pixel, int limit) {
        return static_cast<int>(std::clamp(pixel, 0.0f, static_cast<float>(limit - 1))) / cell;
    };

    std::optional<Rect> marked;
    for (int row = cell_of(pixels.top, height_); row <= cell_of(pixels.bottom - 1, height_);
         ++row) {
        for (int column = cell_of(pixels.left, width_); column <= cell_of(pixels.right - 1, width_);
             ++column) {
            if (!cells[row * columns_ + column]) continue;
            const Rect box = Rect::at(
                {static_cast<float>(column * cell), static_cast<float>(row * cell)}, {cell, cell});
            marked = marked ? marked->united(box) : box;
        }
    }
    return marked;
}

Region Picture::region(const Rect& uv) const {
    const Rect pixels =
        Rect::at({}, {static_cast<float>(width_), static_cast<float>(height_)}).part(uv);
    // `opaque` is that of the whole picture, so an opaque part of a picture with one clear pixel
    // elsewhere is not marked as such.
    Region result{whole_.texture, uv, {}, {}, whole_.opaque};
    if (pixels.empty()) return result;

    // Cells may reach beyond the region, hence the clamping. In a region from x = 64 to 128, ink
    // in the cell from 64 to 72 is grown to 63 to 73 and becomes 0 to 9/64.
    const auto fractions = [&](const Rect& box) {
        const auto across = [&](float x) {
            return std::clamp((x - pixels.left) / pixels.width(), 0.0f, 1.0f);
        };
        const auto down = [&](float y) {
            return std::clamp((y - pixels.top) / pixels.height(), 0.0f, 1.0f);
        };
        return Rect{across(box.left), down(box.top), across(box.right), down(box.bottom)};
    };

    const auto inked = cells_around(inked_cells_, pixels);
    // Half opaque pixels mark their cell as inked too, so without ink there is nothing solid to
    // look for.
    if (!inked) return result;
    result.ink = fractions(inked->grown(1));  // filtering smears the last pixel into the next
    if (const auto solid = cells_around(solid_cells_, pixels)) result.solid = fractions(*solid);
    return result;
}

}  // namespace dovrana
