#pragma once

#include "engine/color.hpp"
#include "engine/picture.hpp"
#include "engine/screen.hpp"

#include <span>

namespace dovrana {

struct Brush {
    Color color;
    Blend blend = Blend::normal;
};

struct MeshVertex {
    Vec2 position;
    Vec2 uv;
};

/// Turns what nodes draw into a list of triangles, batched by texture and blend mode.
class Painter {
public:
    /// Moves and fades all that is drawn while it lives, and ends the clips and masks set
    /// meanwhile.
    class Scope {
    public:
        Scope(Painter& painter, const Transform& transform, float alpha = 1);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        Painter& painter_;
        Transform transform_;
        float alpha_;
        std::size_t edges_;
        std::size_t masks_;
    };

    /// Empties the list, and paints into it from content coordinates.
    Painter(DrawList& list, const Screen& screen);

    void clip(const Rect& area);
    void mask(const std::shared_ptr<Texture>& texture, const Rect& area);

    /// Stretches a region over a box.
    void quad(const Region& region, const Rect& box, const Brush& brush);
    void mesh(const std::shared_ptr<Texture>& texture, std::span<const MeshVertex> vertices,
              std::span<const std::uint16_t> triangles, const Brush& brush);

    /// Fills a polygon, with smooth edges. Without `triangles` it must be convex.
    void fill(std::span<const Vec2> outline, const Brush& brush,
              std::span<const std::uint16_t> triangles = {});

    /// A line that ends where it began is joined there too.
    void stroke(std::span<const Vec2> line, float width, const Brush& brush);

private:
    /// Keeps the screen points for which a x + b y + c is not negative.
    struct Edge {
        float a, b, c;
    };

    Transform screen_to_fractions(const Rect& area) const;
    Pixel ink(const Brush& brush) const { return brush.color.faded(alpha_).premultiplied(); }
    void use(const std::shared_ptr<Texture>& texture, Blend blend);
    void emit(std::span<const Vertex> convex);

    DrawList& list_;
    Transform transform_;
    float alpha_ = 1;
    std::vector<Edge> edges_;
    std::vector<MaskLayer> masks_;
};

}  // namespace dovrana
