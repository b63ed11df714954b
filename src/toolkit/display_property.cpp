#include "toolkit/display_property.hpp"

#include "engine/leaf.hpp"

#include <cmath>

namespace dovrana {
namespace {

constexpr float largest = 1e6f;  // products of such numbers stay finite when they are drawn

bool set_number(Node& node, std::string_view name, double number) {
    if (!std::isfinite(number) || std::abs(number) > largest) return false;
    struct Field {
        std::string_view name;
        float* value;
        float least = -largest;
        float most = largest;
    };
    Leaf* leaf = dynamic_cast<Leaf*>(&node);
    const Field fields[] = {
        {"x", &node.x},
        {"y", &node.y},
        {"xScale", &node.scale_x},
        {"yScale", &node.scale_y},
        {"rotation", &node.rotation},
        {"alpha", &node.alpha, 0, 1},
        {"anchorX", &node.anchor.x, 0, 1},
        {"anchorY", &node.anchor.y, 0, 1},
        {"width", leaf ? &leaf->width : nullptr, 0},
        {"height", leaf ? &leaf->height : nullptr, 0},
    };
    const auto field = std::find_if(std::begin(fields), std::end(fields),
                                    [&](const Field& each) { return each.name == name; });
    if (field == std::end(fields) || !field->value) return false;
    *field->value = std::clamp(static_cast<float>(number), field->least, field->most);
    return true;
}

bool set_flag(Node& node, std::string_view name, bool flag) {
    if (name != "isVisible" && name != "isHitTestable") return false;
    (name == "isVisible" ? node.visible : node.hit_testable) = flag;
    return true;
}

bool set_blend(Node& node, std::string_view mode) {
    constexpr std::pair<std::string_view, Blend> modes[] = {{"normal", Blend::normal},
                                                            {"add", Blend::add},
                                                            {"multiply", Blend::multiply},
                                                            {"screen", Blend::screen}};
    Leaf* leaf = dynamic_cast<Leaf*>(&node);
    for (const auto& [name, blend] : modes) {
        if (!leaf || name != mode) continue;
        leaf->blend = blend;
        return true;
    }
    return false;
}

}  // namespace

bool set_display_property(Node& node, std::string_view name, const PropertyValue& value) {
    if (const auto* number = std::get_if<double>(&value)) return set_number(node, name, *number);
    if (const auto* flag = std::get_if<bool>(&value)) return set_flag(node, name, *flag);
    return name == "blendMode" && set_blend(node, std::get<std::string>(value));
}

}  // namespace dovrana
