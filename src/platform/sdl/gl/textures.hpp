#pragma once

#include "platform/renderer.hpp"

#include <GLES2/gl2.h>

#include <memory>
#include <vector>

namespace dovrana::sdl::gl {

/// The textures of one context. Destroying a resident calls no GL, as its context may be gone or
/// not current: it only leaves its name for the next `collect`.
class Textures {
public:
    Textures();

    std::unique_ptr<Texture::Resident> upload(Bitmap bitmap);

    /// A texture to draw into.
    std::unique_ptr<Texture::Resident> allocate(int width, int height);

    /// 0 for null, and for a resident of another context.
    GLuint name_of(const Texture::Resident* resident) const;

    void collect();

private:
    struct Resident;

    std::unique_ptr<Texture::Resident> create(int width, int height, const Pixel* pixels);

    std::shared_ptr<std::vector<GLuint>> abandoned_ = std::make_shared<std::vector<GLuint>>();
    GLenum format_;
};

}  // namespace dovrana::sdl::gl
