#pragma once

#include "engine/leaf.hpp"

namespace dovrana {

/// A leaf that is an outline filled with its colour, and may have a line along it.
class Shape : public Leaf {
public:
    float stroke_width = 0;
    Color stroke_color;

protected:
    using Leaf::Leaf;

    void draw_outline(Painter& painter, std::vector<Vec2> outline,
                      std::span<const std::uint16_t> triangles = {}) const;
};

class Rectangle : public Shape {
public:
    Rectangle(Group& parent, Size size, Color fill = colors::white, float radius = 0)
        : Shape(parent, size, fill), corner_radius(radius) {}

    float corner_radius;

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::shape, "rect"}; }
};

class Circle : public Shape {
public:
    Circle(Group& parent, float radius, Color fill = colors::white)
        : Shape(parent, {2 * radius, 2 * radius}, fill) {}

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::shape, "circle"}; }
};

/// A simple polygon, convex or not. It starts where its points are in the parent.
class Polygon : public Shape {
public:
    Polygon(Group& parent, std::span<const Vec2> points, Color fill = colors::white);

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::shape, "rect"}; }

private:
    std::vector<Vec2> fractions_;  // of the box, so that it can be resized like any leaf
    std::vector<std::uint16_t> triangles_;
};

/// A line through points in its own coordinates. It has no use for a size or an anchor.
class Line : public Leaf {
public:
    Line(Group& parent, std::vector<Vec2> through, Color ink = colors::white, float thickness = 1)
        : Leaf(parent, {}, ink), points(std::move(through)), stroke_width(thickness) {}

    std::vector<Vec2> points;
    float stroke_width;

    std::optional<Rect> extent(const Transform& map) const override;

protected:
    void draw(Painter& painter) const override;
    Sighting describe() const override { return {Sighting::Kind::shape, "line"}; }
};

}  // namespace dovrana
