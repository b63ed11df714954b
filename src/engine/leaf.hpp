#pragma once

#include "engine/color.hpp"
#include "engine/node.hpp"
#include "platform/renderer.hpp"

namespace dovrana {

struct Filter;

/// A node that fills a box of its own. It is touched in that box, or a picture in the part of it
/// around what the picture solidly shows; a hit-testable one in its whole box.
class Leaf : public Node {
public:
    float width = 0;
    float height = 0;
    Color color;  // a shape's fill, a picture's tint
    Blend blend = Blend::normal;

    /// In the leaf's own coordinates, where the anchor lies at the origin.
    Rect box() const { return Rect::at({-width * anchor.x, -height * anchor.y}, {width, height}); }

    void resize(Size size);

    /// Filters the fill. False for a name that no filter has.
    virtual bool set_filter(const Filter& filter);

    void look(float parent_alpha, std::vector<Sighting>& sightings) const override;
    std::optional<Rect> extent(const Transform& map) const override { return map(box()); }

protected:
    Leaf(Group& parent, Size size, Color fill = colors::white);

    /// The kind and the name.
    virtual Sighting describe() const = 0;

    /// The part of the box that takes touches, in fractions of the box.
    virtual Rect touch_part() const { return unit_rect; }

    void hit_test(Vec2 point, std::vector<Node*>& hits) override;
};

}  // namespace dovrana
