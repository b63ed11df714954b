#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <numbers>
#include <optional>
#include <span>
#include <vector>

namespace dovrana {

// Lengths are content units, y grows downward, and angles are degrees, clockwise on the screen.

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Vec2 corner, Size size) {
        return {corner.x, corner.y, corner.x + size.width, corner.y + size.height};
    }
    static constexpr Rect around(Vec2 center, Size size) {
        return at({center.x - size.width / 2, center.y - size.height / 2}, size);
    }

    constexpr bool operator==(const Rect&) const = default;
    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool empty() const { return !(left < right && top < bottom); }

    /// The point at fractions of the width and the height.
    constexpr Vec2 point(float across, float down) const {
        return {left + width() * across, top + height() * down};
    }
    constexpr Vec2 center() const { return point(0.5f, 0.5f); }

    /// The part between fractions of the width and the height.
    constexpr Rect part(const Rect& fractions) const {
        const Vec2 from = point(fractions.left, fractions.top);
        const Vec2 to = point(fractions.right, fractions.bottom);
        return {from.x, from.y, to.x, to.y};
    }

    /// Clockwise from the top left.
    constexpr std::array<Vec2, 4> corners() const {
        return {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}};
    }

    /// The edges count as inside.
    constexpr bool contains(Vec2 p) const {
        return left <= p.x && p.x <= right && top <= p.y && p.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
    constexpr Rect grown(float margin) const {
        return {left - margin, top - margin, right + margin, bottom + margin};
    }
    constexpr Rect united(const Rect& other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
};

inline constexpr Rect unit_rect{0, 0, 1, 1};

/// An affine map: x' = a x + c y + tx, y' = b x + d y + ty.
struct Transform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 position, float rotation = 0, Vec2 scale = {1, 1});

    constexpr Vec2 operator()(Vec2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }

    /// The upright box around the mapped rectangle.
    Rect operator()(const Rect& rect) const;

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Vec2 origin = (*this)(Vec2{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Nothing for a map that flattens the plane.
    std::optional<Transform> inverse() const;
};

constexpr float to_radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180;
}

constexpr float to_degrees(float radians) {
    return radians * 180 / std::numbers::pi_v<float>;
}

constexpr Vec2 mix(Vec2 from, Vec2 to, float t) {
    return from + (to - from) * t;
}

constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float length(Vec2 v);
float distance(Vec2 from, Vec2 to);

/// The unit vector at an angle from the x axis.
Vec2 direction(float degrees);

/// The direction of `to` seen from `from`, from 0 up to but excluding 360.
float angle_between(Vec2 from, Vec2 to);

/// The box around some points, of which there is at least one.
Rect box_around(std::span<const Vec2> points);

/// Positive for a polygon that runs clockwise on the screen.
float signed_area(std::span<const Vec2> polygon);

/// A point on the border that two polygons share lies in exactly one of them.
bool point_in_polygon(Vec2 point, std::span<const Vec2> polygon);

/// Cuts a simple polygon, convex or not, into triangles: three indices to each.
std::vector<std::uint16_t> triangulate(std::span<const Vec2> polygon);

}  // namespace dovrana
