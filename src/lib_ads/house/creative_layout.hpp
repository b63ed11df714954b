#pragma once

#include "engine/filter.hpp"
#include "lib_ads/house/placement.hpp"
#include "lib_ads/house/rating_widget.hpp"
#include "toolkit/display_property.hpp"

#include <nlohmann/json_fwd.hpp>

#include <set>

namespace dovrana::house {

/// One entry of a layout's `items`.
struct ItemDef {
    double z = 1;
    std::string layer;
    Vec2 layer_position;
    std::string group;  // empty: none
    Vec2 group_position;

    std::string type;
    std::string asset;              // of an image
    Size size;                      // of an image or a rect
    Color color;                    // of a rect
    std::string object, object_id;  // of a control
    RatingStyle rating;

    Placement placement;
    std::optional<std::string> touch_id;
    std::optional<Filter> filter;  // from `blur` or `effect`

    // From `custom_params`.
    std::optional<Color> fill;
    std::map<std::string, PropertyValue> properties;
};

/// What a template describes, with every number in a range that can be drawn.
struct CreativeLayout {
    static constexpr std::size_t most_items = 256;

    /// A value of the wrong type or of an absurd size gives way to its default. Nothing for what is
    /// no table or has too many items: leaving some out might leave out the close button.
    static std::optional<CreativeLayout> read(const nlohmann::json& layout, Size visible);

    /// The keys of the images that the close and action controls are made of. Without them a
    /// control may be missing, and the child left with no way out of the ad.
    std::set<std::string> pictures_of_controls() const;

    std::vector<Rect> blocks;
    std::vector<ItemDef> items;  // by ascending `z`
};

}  // namespace dovrana::house
