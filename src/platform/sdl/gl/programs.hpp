#pragma once

#include <GLES2/gl2.h>

#include <compare>
#include <map>

namespace dovrana::sdl::gl {

enum Attribute : GLuint { position_attribute, uv_attribute, color_attribute };

/// What a shader has to do. Each does no more, since software GL pays for it in every pixel.
struct Shading {
    /// With the batch's own texture, the eight units that every device has.
    static constexpr int max_masks = 7;

    bool textured = false;  // from unit 0
    bool colored = false;
    int masks = 0;  // from units 1 and up

    auto operator<=>(const Shading&) const = default;
};

struct Program {
    GLuint name = 0;
    GLint to_clip = -1;  // vec4: the scale and the offset from screen pixels
    GLint to_mask = -1;  // three vec2 for each mask, as in `MaskLayer::to_uv`
};

/// Shader programs, each built when first asked for. They end with their context.
class Programs {
public:
    /// Throws `std::runtime_error` when the device refuses the program.
    const Program& use(const Shading& shading);

private:
    std::map<Shading, Program> programs_;
};

}  // namespace dovrana::sdl::gl
