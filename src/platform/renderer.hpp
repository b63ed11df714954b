#pragma once

#include "platform/bitmap.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

namespace dovrana {

struct Texture;

/// How premultiplied colours meet what is already drawn. `opaque` replaces it, which is cheapest.
enum class Blend { normal, add, multiply, screen, opaque };

struct Vertex {
    float x, y;  // screen pixels from the top left corner
    float u, v;  // 0 to 1 across the texture from its top left corner
    Pixel color;
};

/// Multiplies what is drawn by the red channel of a texture laid over the screen.
struct MaskLayer {
    std::shared_ptr<Texture> texture;
    std::array<float, 6> to_uv;  // u = [0]x + [2]y + [4], v = [1]x + [3]y + [5]

    bool operator==(const MaskLayer&) const = default;
};

/// A run of triangles that are drawn alike.
struct Batch {
    std::shared_ptr<Texture> texture;  // null: the vertices' colours alone
    Blend blend = Blend::normal;
    std::vector<MaskLayer> masks;
    std::uint32_t first = 0;  // into the list's vertices, three to a triangle
    std::uint32_t count = 0;
};

/// A rectangle of pixels, from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// One whole picture, back to front over opaque black. Making one needs no graphics device.
struct DrawList {
    int width = 0;
    int height = 0;
    /// The part that matters: a window of another shape than the picture fits this part, and may
    /// leave the rest outside. Empty for the whole picture.
    PixelRect shown;
    std::vector<Vertex> vertices;
    std::vector<Batch> batches;
};

/// What triangles are filled with. It reaches the device only when it is first drawn: the renderer
/// then makes `resident` from `source` and lets the source go.
struct Texture {
    /// The renderer's own copy. It may outlive the renderer.
    struct Resident {
        virtual ~Resident() = default;
    };

    std::variant<std::monostate, Bitmap, DrawList> source;
    std::unique_ptr<Resident> resident;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Draws the picture and shows it.
    virtual void present(const DrawList& picture) = 0;

    /// Draws the picture at its own size, without showing it, and reads it back.
    virtual Bitmap capture(const DrawList& picture) = 0;

    /// Makes a texture that is yet to be drawn resident now, and lets its source go, where the
    /// device keeps textures apart from the program's memory; elsewhere it waits to be drawn.
    virtual void upload(Texture& /*texture*/) {}
};

}  // namespace dovrana
