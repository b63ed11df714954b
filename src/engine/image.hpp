#pragma once

#include "engine/leaf.hpp"
#include "engine/picture.hpp"
#include "platform/files.hpp"

namespace dovrana {

/// How a picture repeats across its box. One tile lies in the middle before the shift.
struct Tiling {
    Vec2 scale{1, 1};  // a tile's size, in boxes
    Vec2 offset;       // in tiles
};

/// A picture from a file. One that does not load is reported and dead from the start.
class Image : public Leaf {
public:
    /// Without a size it has the picture's own.
    Image(Group& parent, std::string path, std::optional<Size> size = std::nullopt,
          Directory directory = Directory::resources);

    // A tiled image does not also bend.
    std::optional<Tiling> tiling;
    std::array<Vec2, 4> corner_offsets{};  // top left, bottom left, bottom right, top right

    bool set_filter(const Filter& filter) override;

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::image, path_}; }
    Rect touch_part() const override { return tiling ? unit_rect : region_.solid; }

private:
    void draw_tiled(Painter& painter) const;
    void draw_bent(Painter& painter) const;

    std::string path_;
    Directory directory_;
    Region region_;
};

}  // namespace dovrana
