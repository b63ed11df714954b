/*
 * Turns quads, meshes, fills and strokes into triangles in screen pixels. Each drawing method maps
 * its points through `transform_`, calls `use` to pick or open a batch, and then `emit`, which
 * adds to the last batch; `emit` must therefore never come before `use`. Clips are half-planes
 * that `emit` cuts against, while masks travel with the batch. A `Scope` changes the shared
 * transform and alpha and puts them back when it ends, so scopes must be nested.
 */
#include "engine/painter.hpp"

#include <cmath>

namespace dovrana {
namespace {

Vertex vertex(Vec2 position, Vec2 uv, Pixel color) {
    return {position.x, position.y, uv.x, uv.y, color};
}

Vertex between(const Vertex& from, const Vertex& to, float t) {
    const auto channel = [&](std::uint8_t Pixel::*which) {
        return static_cast<std::uint8_t>(
            std::lround(std::lerp(from.color.*which, to.color.*which, t)));
    };
    return vertex(mix({from.x, from.y}, {to.x, to.y}, t), mix({from.u, from.v}, {to.u, to.v}, t),
                  {channel(&Pixel::r), channel(&Pixel::g), channel(&Pixel::b), channel(&Pixel::a)});
}

/// The part of a convex polygon where `depth` is not negative.
template <class Depth>
std::vector<Vertex> cut(std::span<const Vertex> polygon, Depth depth) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex& from = polygon[i];
        const Vertex& to = polygon[(i + 1) % polygon.size()];
        if (depth(from) >= 0) kept.push_back(from);
        // A crossing point is added only where the signs differ strictly, so a corner right on the
        // edge is kept once. Depths of 3 and -1 put the crossing at 3 / (3 + 1) = 0.75 of the way.
        if (depth(from) * depth(to) < 0) {
            kept.push_back(between(from, to, depth(from) / (depth(from) - depth(to))));
        }
    }
    return kept;
}

/// The unit vector that points out of a clockwise polygon at an edge.
Vec2 normal(Vec2 from, Vec2 to) {
    const float size = distance(from, to);
    // With y pointing down, the edge from (0, 0) to (10, 0) gives (0, -1), which is up and out of
    // a clockwise polygon. An edge without length gives a zero vector instead of a division by
    // zero.
    return size > 0 ? Vec2{to.y - from.y, from.x - to.x} * (1 / size) : Vec2{};
}

/// The step that moves both edges at a corner outward by one.
Vec2 miter(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 a = normal(before, corner);
    const Vec2 b = normal(corner, after);
    constexpr float bluntest = 0.25f;  // a sharp corner would shoot far out
    // At a square corner with normals (0, -1) and (1, 0) the step is (1, -1), which moves both
    // edges by one. Where one normal is zero, as at the end of an open line, the other comes back
    // unchanged. The lower bound on the divisor keeps the step shorter than three units.
    return (a + b) * (1 / std::max(1 + a.x * b.x + a.y * b.y, bluntest));
}

}  // namespace

// Edges and masks are only ever appended within a scope, so their old counts are enough to drop
// the new ones later.
Painter::Scope::Scope(Painter& painter, const Transform& transform, float alpha)
    : painter_(painter),
      transform_(painter.transform_),
      alpha_(painter.alpha_),
      edges_(painter.edges_.size()),
      masks_(painter.masks_.size()) {
    painter.transform_ = transform_ * transform;
    // An alpha above 1 counts as 1, so a child cannot undo the fading of its parents.
    painter.alpha_ *= std::min(alpha, 1.0f);
}

Painter::Scope::~Scope() {
    painter_.transform_ = transform_;
    painter_.alpha_ = alpha_;
    painter_.edges_.resize(edges_);
    painter_.masks_.resize(masks_);
}

Painter::Painter(DrawList& list, const Screen& screen)
    : list_(list), transform_(screen.to_pixels()) {
    list.width = screen.pixels.width;
    list.height = screen.pixels.height;
    list.vertices.clear();
    list.batches.clear();
}

Transform Painter::screen_to_fractions(const Rect& area) const {
    const Transform from_fractions{area.width(), 0, 0, area.height(), area.left, area.top};
    constexpr Transform all_outside{0, 0, 0, 0, -1, -1};
    // An area squashed flat has no inverse. The fallback sends every point to (-1, -1), outside
    // the area, so all is clipped away.
    return (transform_ * from_fractions).inverse().value_or(all_outside);
}

void Painter::clip(const Rect& area) {
    const auto [a, b, c, d, tx, ty] = screen_to_fractions(area);
    // Four half-planes: u >= 0, u <= 1, v >= 0 and v <= 1. For an unrotated area from x = 100 to
    // 300, x = 350 gives u = 1.25, and 1 - u = -0.25 cuts it off. As the fractions follow the
    // transform, rotated areas clip correctly too.
    edges_.insert(edges_.end(), {{a, c, tx}, {-a, -c, 1 - tx}, {b, d, ty}, {-b, -d, 1 - ty}});
}

void Painter::mask(const std::shared_ptr<Texture>& texture, const Rect& area) {
    clip(area);
    const auto [a, b, c, d, tx, ty] = screen_to_fractions(area);
    masks_.push_back({texture, {a, b, c, d, tx, ty}});
}

void Painter::quad(const Region& region, const Rect& box, const Brush& brush) {
    const Pixel color = ink(brush);
    if (color.a == 0 || region.ink.empty()) return;

    // The box here and the texture coordinates below are cut to the same `ink` part, so the
    // picture keeps its place and size while its empty margin costs nothing.
    auto corners = box.part(region.ink).corners();
    for (Vec2& corner : corners) corner = transform_(corner);
    const Rect screen{0, 0, static_cast<float>(list_.width), static_cast<float>(list_.height)};
    if (!box_around(corners).overlaps(screen)) return;

    // Blending can be left out only if nothing shines through: not the picture, not the tint or
    // the faded alpha, and no mask.
    const bool covers = region.opaque && color.a == 0xff && masks_.empty();
    use(region.texture, covers && brush.blend == Blend::normal ? Blend::opaque : brush.blend);
    const auto uv = region.uv.part(region.ink).corners();
    emit({{vertex(corners[0], uv[0], color), vertex(corners[1], uv[1], color),
           vertex(corners[2], uv[2], color), vertex(corners[3], uv[3], color)}});
}

void Painter::mesh(const std::shared_ptr<Texture>& texture, std::span<const MeshVertex> vertices,
                   std::span<const std::uint16_t> triangles, const Brush& brush) {
    const Pixel color = ink(brush);
    if (color.a == 0) return;
    use(texture, brush.blend);
    const auto corner = [&](std::size_t i) {
        const MeshVertex& source = vertices[triangles[i]];
        return vertex(transform_(source.position), source.uv, color);
    };
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        emit({{corner(i), corner(i + 1), corner(i + 2)}});
    }
}

void Painter::fill(std::span<const Vec2> outline, const Brush& brush,
                   std::span<const std::uint16_t> triangles) {
    const Pixel color = ink(brush);
    std::vector<Vec2> points;
    for (const Vec2 point : outline) points.push_back(transform_(point));
    const float area = signed_area(points);
    // Rejects outlines without area, and also infinite or NaN results, before the sign of the area
    // is used below.
    if (color.a == 0 || !std::isnormal(area)) return;

    // The colour fades out over a fringe one pixel wide.
    const std::size_t count = points.size();
    std::vector<Vertex> inner, outer;
    for (std::size_t i = 0; i < count; ++i) {
        // The sign of the area turns the step outward whichever way the outline runs. Half a pixel
        // goes to each side, so the visible edge stays on the outline.
        const Vec2 out =
            miter(points[(i + count - 1) % count], points[i], points[(i + 1) % count]) *
            std::copysign(0.5f, area);
        inner.push_back(vertex(points[i] - out, {}, color));
        outer.push_back(vertex(points[i] + out, {}, {}));
    }

    use(nullptr, brush.blend);
    // `emit` spreads a fan from the first point, which is right only for a convex shape; other
    // shapes bring triangles that index the outline, and so `inner` too.
    if (triangles.empty()) emit(inner);
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        emit({{inner[triangles[i]], inner[triangles[i + 1]], inner[triangles[i + 2]]}});
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t next = (i + 1) % count;
        emit({{inner[i], outer[i], outer[next], inner[next]}});
    }
}

void Painter::stroke(std::span<const Vec2> line, float width, const Brush& brush) {
    std::vector<Vec2> points;
    for (const Vec2 point : line) points.push_back(transform_(point));
    // Neighbours that coincide would form an edge without a direction and spoil the joint there.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // The root of the determinant is the mean scale: stretched by 2 and 8, a width of 3 becomes 3
    // * 4 = 12 pixels.
    const float pixels =
        width * std::sqrt(std::abs(transform_.a * transform_.d - transform_.b * transform_.c));
    // A line thinner than a pixel is drawn fainter.
    const Pixel color = ink({brush.color.faded(std::min(pixels, 1.0f))});
    if (color.a == 0 || points.size() < 2) return;

    // One ribbon, so that corners have neither gaps nor overlaps: a fringe, the core, a fringe.
    const std::size_t last = points.size() - 1;
    // A closed line needs at least four points, the last repeating the first. Its neighbours at
    // the joint are therefore `points[last - 1]` and `points[1]`.
    const bool closed = last > 2 && points.front() == points.back();
    // At 5 pixels the core reaches 2 to each side and the fringe fades from there to 3, so the
    // edge looks to lie at 2.5.
    const float core = std::max(pixels - 1, 0.0f) / 2;
    const auto section = [&](std::size_t i) {
        const Vec2 at = points[i];
        const Vec2 before = i > 0 ? points[i - 1] : closed ? points[last - 1] : at;
        const Vec2 after = i < last ? points[i + 1] : closed ? points[1] : at;
        const Vec2 out = miter(before, at, after);
        return std::array{vertex(at + out * (core + 1), {}, {}), vertex(at + out * core, {}, color),
                          vertex(at - out * core, {}, color),
                          vertex(at - out * (core + 1), {}, {})};
    };

    use(nullptr, brush.blend);
    for (std::size_t i = 0; i < last; ++i) {
        const auto from = section(i);
        const auto to = section(i + 1);
        for (std::size_t strip = 0; strip + 1 < from.size(); ++strip) {
            emit({{from[strip], to[strip], to[strip + 1], from[strip + 1]}});
        }
    }
}

void Painter::use(const std::shared_ptr<Texture>& texture, Blend blend) {
    if (!list_.batches.empty()) {
        const Batch& last = list_.batches.back();
        // Only the last batch is compared. Joining an earlier one would draw this over or under
        // the wrong things, since batches keep the painting order.
        if (last.texture == texture && last.blend == blend && last.masks == masks_) return;
    }
    list_.batches.push_back(
        {texture, blend, masks_, static_cast<std::uint32_t>(list_.vertices.size()), 0});
}

void Painter::emit(std::span<const Vertex> convex) {
    std::vector<Vertex> clipped;
    for (const Edge& edge : edges_) {
        const auto depth = [&](const Vertex& v) { return edge.a * v.x + edge.b * v.y + edge.c; };
        const auto inside = [&](const Vertex& v) { return depth(v) >= 0; };
        // A polygon wholly inside is not copied. One that was cut away entirely is empty, passes
        // this test for the remaining edges and yields no triangles.
        if (std::all_of(convex.begin(), convex.end(), inside)) continue;
        clipped = cut(convex, depth);
        convex = clipped;
    }
    // A quad becomes the triangles 0, 1, 2 and 0, 2, 3.
    for (std::size_t i = 2; i < convex.size(); ++i) {
        list_.vertices.insert(list_.vertices.end(), {convex[0], convex[i - 1], convex[i]});
        list_.batches.back().count += 3;
    }
}

}  // namespace dovrana
