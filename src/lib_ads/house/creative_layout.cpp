#include "lib_ads/house/creative_layout.hpp"

#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {
namespace {

using nlohmann::json;

constexpr float default_blur = 64;
constexpr std::size_t longest_name = 32;  // of a parameter whose members each repeat it

std::optional<float> sensible(const json& value) {
    const auto number = number_of(value);
    if (!number || !(std::abs(*number) <= farthest)) return std::nullopt;
    return static_cast<float>(*number);
}

/// The members of an object that may hold anything.
struct Fields {
    const json& object;

    const json& operator[](std::string_view key) const { return member(object, key); }

    bool is_set(std::string_view key) const { return dovrana::is_set((*this)[key]); }

    std::string text(std::string_view key, const char* fallback = "") const {
        const std::string given = text_of((*this)[key]);
        return given.empty() ? fallback : given;
    }

    std::optional<float> number(std::string_view key) const { return sensible((*this)[key]); }

    float length(std::string_view key, float fallback) const {
        return std::max(0.0f, number(key).value_or(fallback));
    }

    /// From the prefix with "x" and with "y".
    Vec2 point(const std::string& prefix, Vec2 fallback = {}) const {
        return {number(prefix + "x").value_or(fallback.x),
                number(prefix + "y").value_or(fallback.y)};
    }

    /// A grey or red, green and blue, either with or without an alpha.
    std::optional<Color> color(std::string_view key) const {
        const json& list = (*this)[key];
        if (!list.is_array() || list.empty()) return std::nullopt;
        const auto part = [&](std::size_t i) {
            return i < list.size() ? std::clamp(sensible(list[i]).value_or(1), 0.0f, 1.0f) : 1;
        };
        if (list.size() < 3) return Color{part(0), part(0), part(0), part(1)};
        return Color{part(0), part(1), part(2), part(3)};
    }
};

Placement read_placement(const Fields& item, bool always_fixed) {
    const auto axis = [&](const std::string& name, std::string_view start, std::string_view end) {
        return Placement::Axis{.fixed = item.number(name).value_or(0),
                               .anchor = item.number("anchor_" + name),
                               .align = item.number("align_" + name).value_or(0.5f),
                               .at_start = item.is_set(start),
                               .at_end = item.is_set(end)};
    };
    return {.position = always_fixed ? "fixed" : item.text("position", "fixed"),
            .x = axis("x", "left", "right"),
            .y = axis("y", "top", "bottom"),
            .block = as_whole(item.number("block"), 1, static_cast<int>(farthest)),
            .block_align = item.is_set("block_align"),
            .in_space = item.text("align_mode") == "space",
            .offset = item.point("offset_"),
            .fix_coords = item.is_set("fix_coords")};
}

RatingStyle read_rating_style(const Fields& item) {
    const RatingStyle usual;
    return {.item_width = item.length("item_width", usual.item_width),
            .stars_min_x = item.number("stars_min_x").value_or(usual.stars_min_x),
            .stars_max_x = item.number("stars_max_x").value_or(usual.stars_max_x),
            .stars_scale = item.length("stars_scale", usual.stars_scale),
            .text_min_x = item.number("text_min_x").value_or(usual.text_min_x),
            .text_offset = item.point("text_offset_", usual.text_offset),
            .font_size = item.length("font_size", usual.font_size),
            .font_color = item.color("font_color").value_or(usual.font_color)};
}

/// A nested parameter goes by its dotted name.
void add_params(Filter& filter, const json& params, const std::string& outer = "") {
    if (!params.is_object()) return;
    for (const auto& [name, value] : params.items()) {
        if (const auto number = sensible(value)) filter.params[outer + name] = *number;
        if (outer.empty() && name.size() <= longest_name) add_params(filter, value, name + ".");
    }
}

std::optional<Filter> read_filter(const Fields& item) {
    if (item.is_set("blur")) return Filter::blur(item.number("blur").value_or(default_blur));
    const Fields effect{item["effect"]};
    Filter filter{effect.text("name")};
    if (filter.name.empty()) return std::nullopt;
    add_params(filter, effect["params"]);
    return filter;
}

std::map<std::string, PropertyValue> read_properties(const json& custom_params) {
    std::map<std::string, PropertyValue> properties;
    if (!custom_params.is_object()) return properties;
    for (const auto& [name, value] : custom_params.items()) {
        if (const auto number = number_of(value)) {
            properties[name] = *number;
        } else if (value.is_boolean()) {
            properties[name] = value.get<bool>();
        } else {
            properties[name] = text_of(value);
        }
    }
    return properties;
}

ItemDef read_item(const Fields& item, Size visible) {
    const std::string type = item.text("type", "image");
    const std::string group = item.text("group");
    return {
        .z = number_of(item["z"]).value_or(1),
        .layer = item.text("layer", "main"),
        .layer_position = item.point("layer_"),
        .group = group,
        .group_position = item.point("group_"),
        .type = type,
        .asset = item.text("asset"),
        .size = {item.length("w", visible.width), item.length("h", visible.height)},
        .color = item.color("color").value_or(colors::white),
        .object = item.text("object"),
        .object_id = item.text("object_id"),
        .rating = read_rating_style(item),
        .placement = read_placement(item, !group.empty() && type != "control"),
        .touch_id = item.is_set("touch_id") ? std::optional(item.text("touch_id")) : std::nullopt,
        .filter = read_filter(item),
        .fill = Fields{item["custom_params"]}.color("color"),
        .properties = read_properties(item["custom_params"])};
}

std::vector<Rect> read_blocks(const Fields& layout, Size visible) {
    const std::string type = layout.text("type", "portrait");
    const bool portrait = type == "portrait";
    if (!layout["blocks"].is_array() || (!portrait && type != "landscape")) return {};
    std::vector<float> lengths;
    for (const json& block : layout["blocks"]) {
        lengths.push_back(Fields{block}.length(portrait ? "h" : "w", 0));
    }
    return cut_blocks(visible, portrait, lengths);
}

}  // namespace

std::optional<CreativeLayout> CreativeLayout::read(const json& layout, Size visible) {
    const json& items = member(layout, "items");
    if (!layout.is_structured() || items.size() > most_items) return std::nullopt;
    CreativeLayout result{.blocks = read_blocks({layout}, visible)};
    for (const json& item : items) {
        if (item.is_object()) result.items.push_back(read_item({item}, visible));
    }
    std::stable_sort(result.items.begin(), result.items.end(),
                     [](const ItemDef& a, const ItemDef& b) { return a.z < b.z; });
    return result;
}

std::set<std::string> CreativeLayout::pictures_of_controls() const {
    // A control names an item by its place in the sorted list, counted from 1.
    const auto is_part_of = [&](const ItemDef& control, std::size_t place, const ItemDef& item) {
        if (&control == &item) return true;
        if (control.type != "control") return false;
        if (control.object == "layers") return item.layer == control.object_id;
        if (control.object == "groups") return item.group == control.object_id;
        return control.object == "items" && control.object_id == std::to_string(place);
    };
    std::set<std::string> pictures;
    for (const ItemDef& control : items) {
        if (control.touch_id != "close" && control.touch_id != "action") continue;
        for (std::size_t place = 1; place <= items.size(); ++place) {
            const ItemDef& item = items[place - 1];
            if (item.type != "image" || !is_part_of(control, place, item)) continue;
            pictures.insert(item.asset);
        }
    }
    return pictures;
}

}  // namespace dovrana::house
