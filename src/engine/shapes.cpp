#include "engine/shapes.hpp"

#include "engine/painter.hpp"

namespace dovrana {
namespace {

/// The box with a quarter of an ellipse for each corner, clockwise.
std::vector<Vec2> rounded(const Rect& box, Size radius) {
    constexpr int steps = 12;
    const Rect centers{box.left + radius.width, box.top + radius.height, box.right - radius.width,
                       box.bottom - radius.height};
    std::vector<Vec2> outline;
    float start = 180;
    for (const Vec2 center : centers.corners()) {
        // The ends of an arc are left out: they may be those of the next.
        for (int step = 0; step < steps; ++step) {
            const Vec2 way = direction(start + 90 * (static_cast<float>(step) + 0.5f) / steps);
            outline.push_back(center + Vec2{way.x * radius.width, way.y * radius.height});
        }
        start += 90;
    }
    return outline;
}

}  // namespace

void Shape::draw_outline(Painter& painter, std::vector<Vec2> outline,
                         std::span<const std::uint16_t> triangles) const {
    painter.fill(outline, {color, blend}, triangles);
    if (stroke_width <= 0 || outline.empty()) return;
    outline.push_back(outline.front());
    painter.stroke(outline, stroke_width, {stroke_color, blend});
}

void Rectangle::draw(Painter& painter) const {
    const float radius = std::min({corner_radius, width / 2, height / 2});
    if (radius > 0) return draw_outline(painter, rounded(box(), {radius, radius}));
    if (stroke_width <= 0 && rotation == 0) {
        // Sharp edges, so that it leaves no seam at the screen's border or beside another.
        return painter.quad({.opaque = true}, box(), {color, blend});
    }
    const auto corners = box().corners();
    draw_outline(painter, {corners.begin(), corners.end()});
}

void Circle::draw(Painter& painter) const {
    draw_outline(painter, rounded(box(), {width / 2, height / 2}));
}

Polygon::Polygon(Group& parent, std::span<const Vec2> points, Color fill)
    : Shape(parent, {}, fill), triangles_(triangulate(points)) {
    const Rect area = points.empty() ? Rect{} : box_around(points);
    move_to(area.center());
    resize(area.size());
    if (area.empty()) return;
    for (const Vec2 point : points) {
        fractions_.push_back({(point.x - area.left) / width, (point.y - area.top) / height});
    }
}

void Polygon::draw(Painter& painter) const {
    std::vector<Vec2> outline;
    outline.reserve(fractions_.size());
    for (const Vec2 fraction : fractions_) outline.push_back(box().point(fraction.x, fraction.y));
    draw_outline(painter, std::move(outline), triangles_);
}

std::optional<Rect> Line::extent(const Transform& map) const {
    if (points.empty()) return std::nullopt;
    return map(box_around(points).grown(stroke_width / 2));
}

void Line::draw(Painter& painter) const {
    painter.stroke(points, stroke_width, {color, blend});
}

}  // namespace dovrana
