#include "lib_ads/house/placement.hpp"

#include "engine/group.hpp"

namespace dovrana::house {
namespace {

/// The members of a point and a box that lie along one axis.
struct Along {
    float Vec2::*coordinate;
    float Rect::*start;
    float Rect::*end;

    float length(const Rect& box) const { return box.*end - box.*start; }
};

constexpr Along along_x{&Vec2::x, &Rect::left, &Rect::right};
constexpr Along along_y{&Vec2::y, &Rect::top, &Rect::bottom};

/// The object's coordinate on one axis. Sets its anchor where the rule calls for that.
float locate(Node& object, const Placement& placement, const Placement::Axis& rule,
             const Along& axis, const Rect& range) {
    const auto anchored = [&](float usual_anchor, float coordinate) {
        object.anchor.*axis.coordinate = std::clamp(rule.anchor.value_or(usual_anchor), 0.0f, 1.0f);
        return coordinate;
    };
    if (placement.position == "fixed") return anchored(0.5f, rule.fixed);
    if (placement.position != "relative") return object.position().*axis.coordinate;

    if (placement.block_align || dynamic_cast<Group*>(&object)) {
        const Rect bounds = object.bounds();
        const float taken = placement.in_space ? axis.length(bounds) : 0;
        const float room = std::max(0.0f, axis.length(range) - taken);
        const float center = range.*axis.start + taken / 2 + room * rule.align;
        return center + (object.to_content() - bounds.center()).*axis.coordinate;
    }
    if (rule.at_start) return anchored(0, range.*axis.start);
    if (rule.at_end) return anchored(1, range.*axis.end);
    return anchored(0.5f, 0);
}

float way_back(const Rect& bounds, const Rect& screen, const Along& axis) {
    if (bounds.*axis.start < screen.*axis.start) return screen.*axis.start - bounds.*axis.start;
    return std::min(0.0f, screen.*axis.end - bounds.*axis.end);
}

/// Controls can move one object again and again, each time by its scaled bounds.
void move_within_reach(Node& object, Vec2 to) {
    object.move_to({std::clamp(to.x, -farthest, farthest), std::clamp(to.y, -farthest, farthest)});
}

}  // namespace

std::vector<Rect> cut_blocks(Size visible, bool into_rows, std::span<const float> lengths) {
    const Along& axis = into_rows ? along_y : along_x;
    std::vector<Rect> blocks;
    Rect rest = Rect::around({}, visible);
    for (const float length : lengths) {
        if (rest.empty()) break;
        Rect& block = blocks.emplace_back(rest);
        if (length > 0) block.*axis.end = std::min(rest.*axis.start + length, rest.*axis.end);
        rest.*axis.start = block.*axis.end;
    }
    return blocks;
}

void place(Node& object, const Placement& placement, Size visible, std::span<const Rect> blocks) {
    const Rect screen = Rect::around({}, visible);
    const bool has_block = placement.block && *placement.block <= std::ssize(blocks);
    const Rect range = has_block ? blocks[*placement.block - 1] : screen;
    const Vec2 spot{locate(object, placement, placement.x, along_x, range),
                    locate(object, placement, placement.y, along_y, range)};
    move_within_reach(object, spot + placement.offset);
    if (!placement.fix_coords) return;

    const Rect bounds = object.bounds();
    const Vec2 push{way_back(bounds, screen, along_x), way_back(bounds, screen, along_y)};
    move_within_reach(object, object.position() + push);
}

}  // namespace dovrana::house
