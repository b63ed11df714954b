/*
 * Gives boxed nodes their size and fill, and answers hit tests and `look` with what the subclass
 * says in `touch_part` and `describe`.
 */
#include "engine/leaf.hpp"

#include "engine/filter.hpp"

namespace dovrana {

Leaf::Leaf(Group& parent, Size size, Color fill)
    : Node(parent), width(size.width), height(size.height), color(fill) {}

void Leaf::resize(Size size) {
    width = size.width;
    height = size.height;
}

bool Leaf::set_filter(const Filter& filter) {
    return filter.apply(color);
}

void Leaf::hit_test(Vec2 point, std::vector<Node*>& hits) {
    // The part is in fractions: 0.25 to 0.75 of a box 200 wide takes its middle 100.
    const Rect area = box().part(hit_testable ? unit_rect : touch_part());
    if (!area.empty() && area.contains(point)) hits.push_back(this);
}

void Leaf::look(float parent_alpha, std::vector<Sighting>& sightings) const {
    Sighting& sighting = sightings.emplace_back(describe());
    sighting.position = to_content();
    sighting.bounds = bounds();
    sighting.alpha = parent_alpha * alpha;
}

}  // namespace dovrana
