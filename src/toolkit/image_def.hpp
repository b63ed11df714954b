#pragma once

#include "engine/sprite.hpp"
#include "toolkit/display_property.hpp"

namespace dovrana {

struct SpriteData {
    SheetLayout layout;
    std::vector<Sequence> sequences;
};

struct TiledFill {
    std::string image;
    float grid_x = 1;  // tiles across
    float grid_y = 1;
    float offset_x = 0;  // in tiles
    float offset_y = 0;
};

/// How far each corner is moved: top left, bottom left, bottom right, top right.
struct QuadPath {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0, x4 = 0, y4 = 0;
};

/// A filter's parameter, or a table of them that the filter knows as "key.field".
using FilterParam = std::variant<float, std::map<std::string, float>>;

/// What `GameObject::add_image` builds: the first that is given of a sprite, a tiled fill and a
/// shape, or else a plain image.
struct ImageDef {
    std::string image;  // or the sprite's sheet
    float width = 0;    // of an image or a fill; without both it has the picture's own size
    float height = 0;

    std::optional<SpriteData> sprite_data;
    std::string sequence;
    bool no_autoplay = false;

    std::optional<TiledFill> fill;

    /// "rect" takes a width and a height, "rounded_rect" also a radius, "circle" a radius, and
    /// "polygon" and "line" an x and a y for each point.
    std::string shape;
    std::vector<float> shape_params;

    float anchor_x = 0.5f;
    float anchor_y = 0.5f;
    float x = 0;
    float y = 0;
    float rotation = 0;
    float alpha = 1;
    bool visible = true;
    float scale = 1;  // for each axis that has none of its own
    std::optional<float> scale_x, scale_y;
    Blend blend = Blend::normal;
    std::optional<std::array<float, 3>> tint;  // from 0 to 255
    QuadPath path;                             // bends a plain image

    /// For `set_display_property`. They win over the fields above.
    std::map<std::string, PropertyValue> params;

    std::string filter;  // the name of a `Filter`
    std::map<std::string, FilterParam> filter_params;
};

struct AddedImage {
    Leaf& leaf;                  // dead from the start if its picture did not load
    std::optional<Sheet> sheet;  // of a sprite
};

}  // namespace dovrana
