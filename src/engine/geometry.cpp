/*
 * Does the plane geometry: building, applying and inverting affine maps, measuring angles and
 * areas, and testing and cutting polygons. The polygon functions rest on the sign of `cross`,
 * which with y growing downward is positive for a clockwise turn. `triangulate` uses `signed_area`
 * to bring its input into that order first.
 */
#include "engine/geometry.hpp"

#include <cmath>
#include <numeric>
#include <utility>

namespace dovrana {

Transform Transform::of(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 axis = rotation == 0 ? Vec2{1, 0} : direction(rotation);
    // The columns are the images of the two axes. A turn of 90 with scale {2, 1} sends {1, 0} to
    // {0, 2}, which is down the screen.
    return {axis.x * scale.x, axis.y * scale.x, -axis.y * scale.y,
            axis.x * scale.y, position.x,       position.y};
}

Rect Transform::operator()(const Rect& rect) const {
    auto corners = rect.corners();
    for (Vec2& corner : corners) corner = (*this)(corner);
    return box_around(corners);
}

std::optional<Transform> Transform::inverse() const {
    const float det = a * d - b * c;
    // Turns away not just zero but also NaN, infinite and subnormal determinants, for which the
    // divisions below would give useless numbers.
    if (!std::isnormal(det)) return std::nullopt;
    return Transform{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

float length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

float distance(Vec2 from, Vec2 to) {
    return length(to - from);
}

Vec2 direction(float degrees) {
    return {std::cos(to_radians(degrees)), std::sin(to_radians(degrees))};
}

float angle_between(Vec2 from, Vec2 to) {
    // `atan2` gives -180 to 180, so straight up comes out as -90 and becomes 270. The remainder is
    // taken after the addition, because a tiny negative angle rounds to 360 there and has to end
    // as 0.
    return std::fmod(to_degrees(std::atan2(to.y - from.y, to.x - from.x)) + 360, 360.0f);
}

Rect box_around(std::span<const Vec2> points) {
    // Starts at the first point rather than at an empty `Rect`, which would draw the origin into
    // the box.
    Rect box = Rect::at(points.front(), {});
    for (const Vec2 point : points) box = box.united(Rect::at(point, {}));
    return box;
}

float signed_area(std::span<const Vec2> polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        twice += cross(polygon[i], polygon[(i + 1) % polygon.size()]);
    }
    return twice / 2;
}

bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon) {
    bool inside = false;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        Vec2 upper = polygon[i];
        Vec2 lower = polygon[(i + 1) % polygon.size()];
        // Both neighbours of an edge must round alike, whichever way round they list it.
        if (lower.y < upper.y) std::swap(upper, lower);
        // Counts the edges to the right of the point. The lower end is left out, so a shared
        // corner is not counted twice and level edges drop out. A point on an edge does not count
        // it: in the unit square {0, 0.5} is inside and {1, 0.5} outside.
        if (upper.y <= point.y && point.y < lower.y && cross(lower - upper, point - upper) > 0) {
            inside = !inside;
        }
    }
    return inside;
}

std::vector<std::uint16_t> triangulate(std::span<const Vec2> polygon) {
    std::vector<std::uint16_t> ring(polygon.size());
    std::iota(ring.begin(), ring.end(), 0);
    // `is_ear` takes a positive turn for a convex corner, which holds only in a clockwise ring.
    if (signed_area(polygon) < 0) std::reverse(ring.begin(), ring.end());

    const auto corner_at = [&](std::size_t i) {
        return std::array{ring[(i + ring.size() - 1) % ring.size()], ring[i],
                          ring[(i + 1) % ring.size()]};
    };
    const auto is_ear = [&](const std::array<std::uint16_t, 3>& corner) {
        const Vec2 a = polygon[corner[0]], b = polygon[corner[1]], c = polygon[corner[2]];
        return cross(b - a, c - b) >= 0 &&
               std::none_of(ring.begin(), ring.end(), [&](std::uint16_t index) {
                   const Vec2 p = polygon[index];
                   // Points are compared by value, not by index, so a repeated point does not
                   // block the ear it touches.
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 &&
                          cross(c - b, p - b) >= 0 && cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::uint16_t> triangles;
    while (ring.size() >= 3) {
        // A polygon that crosses itself may have no ear; then its last corner goes.
        std::size_t i = 0;
        while (i + 1 < ring.size() && !is_ear(corner_at(i))) ++i;
        // Each pass removes one corner, ear or not, so the loop ends and n points give n - 2
        // triangles. A clockwise square gives 3 0 1 and then 3 1 2.
        for (const std::uint16_t index : corner_at(i)) triangles.push_back(index);
        ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return triangles;
}

}  // namespace dovrana
