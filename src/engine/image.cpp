/*
 * Draws a picture from a file in the leaf's box: as one quad, as repeated tiles or as a bent mesh.
 * The constructor loads the picture and sets `region_`, which all three ways draw from, and
 * `set_filter` puts a filtered picture in its place. Tiling is tested first, so corner offsets do
 * nothing while it is set.
 */
#include "engine/image.hpp"

#include "engine/engine.hpp"
#include "engine/filter.hpp"

#include <cmath>

namespace dovrana {

Image::Image(Group& parent, std::string path, std::optional<Size> size, Directory directory)
    : Leaf(parent, size.value_or(Size{})), path_(std::move(path)), directory_(directory) {
    const auto picture = engine().pictures.load(path_, directory);
    if (!picture) {
        abandon();
        return;
    }
    region_ = picture->whole();
    resize(size.value_or(picture->size()));
}

bool Image::set_filter(const Filter& filter) {
    // It starts from the file's picture again, so a filter replaces the one before it and does not
    // add to it. `region_` changes last: a failure leaves the image as it was.
    auto image = alive() ? engine().pictures.decode(path_, directory_) : std::nullopt;
    if (!image) return false;
    const float pixels_per_unit = static_cast<float>(image->bitmap.width) / std::max(1.0f, width);
    if (!filter.apply(image->bitmap, pixels_per_unit)) return false;
    region_ = Picture(std::move(*image)).whole();
    return true;
}

void Image::draw(Painter& painter) const {
    if (tiling) return draw_tiled(painter);
    if (corner_offsets != std::array<Vec2, 4>{}) return draw_bent(painter);
    painter.quad(region_, box(), {color, blend});
}

void Image::draw_tiled(Painter& painter) const {
    // Not every device can repeat a texture of any size, so each tile is a quad.
    constexpr int most_tiles = 64;  // each way
    constexpr float smallest_tile = 1.0f / most_tiles;
    const Vec2 tile{std::max(smallest_tile, tiling->scale.x),
                    std::max(smallest_tile, tiling->scale.y)};
    // The near edge of the middle tile, moved by whole tiles to lie above -size and at most at 0,
    // so that no gap is left at the box's edge. For size 0.4 and offset 0 the edge is 0.5 - 0.2 =
    // 0.3, and one tile back is -0.1; tiles then begin at -0.1, 0.3 and 0.7.
    const auto first_edge = [](float size, float offset) {
        const float edge = 0.5f + (offset - 0.5f) * size;
        return edge - std::ceil(edge / size) * size;
    };
    const Vec2 first{first_edge(tile.x, tiling->offset.x), first_edge(tile.y, tiling->offset.y)};

    painter.clip(box());
    // One more than `most_tiles`, as the first tile may begin before the box: 64 tiles of 1/64
    // from -1/128 would stop short of 1.
    for (int row = 0; row <= most_tiles; ++row) {
        for (int column = 0; column <= most_tiles; ++column) {
            const Rect place = Rect::at(
                first + Vec2{tile.x * static_cast<float>(column), tile.y * static_cast<float>(row)},
                {tile.x, tile.y});
            if (place.left >= 1 || place.top >= 1) break;
            painter.quad(region_, box().part(place), {color, blend});
        }
    }
}

void Image::draw_bent(Painter& painter) const {
    // Two triangles would show a crease along their diagonal.
    constexpr int steps = 8;
    const auto& [top_left, bottom_left, bottom_right, top_right] = corner_offsets;
    std::vector<MeshVertex> vertices;
    std::vector<std::uint16_t> triangles;
    for (int row = 0; row <= steps; ++row) {
        for (int column = 0; column <= steps; ++column) {
            const float u = static_cast<float>(column) / steps;
            const float v = static_cast<float>(row) / steps;
            const Vec2 offset =
                mix(mix(top_left, top_right, u), mix(bottom_left, bottom_right, u), v);
            const int here = static_cast<int>(vertices.size());
            vertices.push_back({box().point(u, v) + offset, region_.uv.point(u, v)});
            if (row == steps || column == steps) continue;
            // A row has 9 vertices, so the cell at vertex 0 has the corners 0, 1, 10 and 9, cut
            // into the triangles 0, 1, 10 and 0, 10, 9.
            for (const int step : {0, 1, steps + 2, 0, steps + 2, steps + 1}) {
                triangles.push_back(static_cast<std::uint16_t>(here + step));
            }
        }
    }
    painter.mesh(region_.texture, vertices, triangles, {color, blend});
}

}  // namespace dovrana
