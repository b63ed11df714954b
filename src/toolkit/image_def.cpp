/*
 * Turns a definition into one leaf of the display list. `add_image` lets `new_leaf` choose the
 * kind and create it in its parent, then lays position, scale, colour and the rest over it in the
 * same way for every kind. The free-form `params` come after the fixed fields, and the filter
 * comes last. A sprite also hands its sheet back to the caller.
 */
#include "toolkit/image_def.hpp"

#include "engine/filter.hpp"
#include "toolkit/game_object.hpp"
#include "toolkit/utils/helpers.hpp"

#include <sstream>

namespace dovrana {
namespace {

// Needs both sides above 0 to set a size: 64 by 0 counts as no size, just as 0 by 0 does.
Image& new_picture(const std::string& path, const ImageDef& def, Group& parent) {
    const bool sized = def.width > 0 && def.height > 0;
    return parent.add<Image>(path,
                             sized ? std::optional(Size{def.width, def.height}) : std::nullopt);
}

AddedImage new_sprite(const ImageDef& def, Group& parent) {
    const auto& [layout, sequences] = *def.sprite_data;
    Sheet sheet(parent.engine(), def.image, layout);
    Sprite& sprite = parent.add<Sprite>(sheet, sequences);
    const auto named = [&](const Sequence& sequence) { return sequence.name == def.sequence; };
    // An unknown or empty sequence name is passed over, and the sprite stays on what it was
    // constructed with.
    if (std::any_of(sequences.begin(), sequences.end(), named)) {
        sprite.set_sequence(def.sequence);
    }
    if (!def.no_autoplay) sprite.play();
    return {sprite, std::move(sheet)};
}

Image& new_fill(const ImageDef& def, Group& parent) {
    const TiledFill& fill = *def.fill;
    // Turns a count of tiles into a scale: 4 tiles across give 0.25. A count of 0 or less gives 1,
    // which also avoids a division by zero.
    const auto tile = [](float grid) { return grid > 0 ? 1 / grid : 1; };
    Image& image = new_picture(fill.image, def, parent);
    image.tiling = {{tile(fill.grid_x), tile(fill.grid_y)}, {fill.offset_x, fill.offset_y}};
    return image;
}

/// Null unless the name is a shape's and there are numbers enough for it.
Leaf* new_shape(std::string_view name, const std::vector<float>& numbers, Group& parent) {
    // Pairs the numbers as x and y, and drops an odd one at the end: {0, 0, 10, 0, 5} makes two
    // points, enough for a line but not for a polygon.
    std::vector<Vec2> points;
    for (std::size_t i = 1; i < numbers.size(); i += 2) {
        points.push_back({numbers[i - 1], numbers[i]});
    }
    if (name == "circle" && !numbers.empty()) return &parent.add<Circle>(numbers[0]);
    if (name == "rect" && numbers.size() >= 2) {
        return &parent.add<Rectangle>(Size{numbers[0], numbers[1]});
    }
    if (name == "rounded_rect" && numbers.size() >= 3) {
        return &parent.add<Rectangle>(Size{numbers[0], numbers[1]}, colors::white, numbers[2]);
    }
    if (name == "line" && points.size() >= 2) return &parent.add<Line>(points);
    if (name == "polygon" && points.size() >= 3) return &parent.add<Polygon>(points);
    return nullptr;
}

AddedImage new_leaf(const ImageDef& def, Group& parent) {
    if (def.sprite_data) return new_sprite(def, parent);
    if (def.fill) return {new_fill(def, parent)};
    // A shape that could not be made, such as a "rect" with one number, falls through to the plain
    // image below.
    if (Leaf* shape = new_shape(def.shape, def.shape_params, parent)) return {*shape};

    Image& image = new_picture(def.image, def, parent);
    const QuadPath& path = def.path;
    image.corner_offsets = {
        {{path.x1, path.y1}, {path.x2, path.y2}, {path.x3, path.y3}, {path.x4, path.y4}}};
    return {image};
}

/// Prints each parameter as it is set, in every build.
Filter filter_of(const ImageDef& def, System& system) {
    Filter filter{def.filter};
    const auto set = [&](const std::string& key, float value) {
        filter.params[key] = value;
        std::ostringstream line;
        line << key << '\t' << value;
        system.print(line.str());
    };
    for (const auto& [key, param] : def.filter_params) {
        if (const auto* number = std::get_if<float>(&param)) {
            set(key, *number);
            continue;
        }
        // The fields of a table are flattened: "center" with a field "x" is set as "center.x".
        system.print("table params");
        const std::string prefix = key + ".";
        for (const auto& [field, value] : std::get<1>(param)) set(prefix + field, value);
    }
    return filter;
}

}  // namespace

AddedImage GameObject::add_image(const ImageDef& def, Group& parent) {
    AddedImage added = new_leaf(def, parent);
    Leaf& leaf = added.leaf;
    leaf.anchor = {def.anchor_x, def.anchor_y};
    leaf.move_to({def.x, def.y});
    leaf.rotation = def.rotation;
    leaf.alpha = def.alpha;
    leaf.visible = def.visible;
    // An axis of its own beats the common scale: `scale` 0.5 with `scale_x` 2 gives 2 across and
    // 0.5 down.
    leaf.scale_x = def.scale_x.value_or(def.scale);
    leaf.scale_y = def.scale_y.value_or(def.scale);
    leaf.blend = def.blend;
    if (def.tint) {
        const auto& [red, green, blue] = *def.tint;
        leaf.color = Helpers::rgb_to_unit({red, green, blue});
    }
    // The result is not looked at, so an entry that is refused changes nothing and the rest still
    // apply.
    for (const auto& [name, value] : def.params) set_display_property(leaf, name, value);
    if (!def.filter.empty()) leaf.set_filter(filter_of(def, parent.engine().platform.system));
    return added;
}

}  // namespace dovrana
