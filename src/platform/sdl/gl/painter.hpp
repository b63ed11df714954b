#pragma once

#include "platform/renderer.hpp"
#include "platform/sdl/gl/programs.hpp"
#include "platform/sdl/gl/textures.hpp"
#include "platform/sdl/letterbox.hpp"

#include <initializer_list>

namespace dovrana::sdl::gl {

/// Draws pictures with OpenGL ES 2.0. Its context must be current when it is made and in every
/// call; all that it makes on the device ends with that context.
class Painter {
public:
    Painter();

    /// Scales the picture to fit the window's pixels, with black margins.
    void draw_to_window(const DrawList& picture, ScreenSize window);

    /// Draws the picture at its own size where nobody sees it.
    void draw_unseen(const DrawList& picture);

    Bitmap capture(const DrawList& picture);

    /// Builds the programs of these shadings now rather than when first drawn with.
    void prepare(std::initializer_list<Shading> shadings);

    /// Makes the texture resident now rather than when first drawn, and lets its source go.
    void upload(Texture& texture) { make_resident(&texture); }

private:
    using Projection = std::array<float, 4>;

    void make_resident(const DrawList& picture);
    void make_resident(Texture* texture);
    void draw_to_texture(const DrawList& picture, const Texture::Resident& target);
    void draw(const DrawList& picture, const Projection& projection);
    bool bind(const Texture* texture, int unit) const;
    bool bind_textures(const Batch& batch, int masks) const;

    Programs programs_;
    Textures textures_;
    GLuint framebuffer_ = 0;

    std::unique_ptr<Texture::Resident> canvas_;
    int canvas_width_ = 0;
    int canvas_height_ = 0;
};

}  // namespace dovrana::sdl::gl
