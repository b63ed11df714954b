/*
 * Creates textures and hands them out as residents, which on destruction put their names on a list
 * shared with the `Textures` that made them. `collect` deletes what is on the list, so it needs
 * this context to be current. The list also identifies the context to `name_of`.
 */
#include "platform/sdl/gl/textures.hpp"

#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <utility>

namespace dovrana::sdl::gl {

// Sharing the list keeps it alive for a resident that outlives its `Textures`.
struct Textures::Resident : Texture::Resident {
    explicit Resident(std::shared_ptr<std::vector<GLuint>> list) : abandoned(std::move(list)) {
        glGenTextures(1, &name);
    }

    ~Resident() override { abandoned->push_back(name); }

    std::shared_ptr<std::vector<GLuint>> abandoned;
    GLuint name = 0;
};

// Software GL has its fast paths for blue-first pixels only.
Textures::Textures()
    : format_(SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA) {
}

std::unique_ptr<Texture::Resident> Textures::upload(Bitmap bitmap) {
    if (bitmap.empty()) return nullptr;
    if (format_ == GL_BGRA_EXT) {
        for (Pixel& pixel : bitmap.pixels) std::swap(pixel.r, pixel.b);
    }
    return create(bitmap.width, bitmap.height, bitmap.pixels.data());
}

std::unique_ptr<Texture::Resident> Textures::allocate(int width, int height) {
    return create(width, height, nullptr);
}

GLuint Textures::name_of(const Texture::Resident* resident) const {
    // The cast gives null for a null or foreign resident. Comparing lists tells apart residents of
    // other contexts, whose names could equal ones in use here.
    const auto* ours = dynamic_cast<const Resident*>(resident);
    return ours && ours->abandoned == abandoned_ ? ours->name : 0;
}

void Textures::collect() {
    glDeleteTextures(static_cast<GLsizei>(abandoned_->size()), abandoned_->data());
    abandoned_->clear();
}

std::unique_ptr<Texture::Resident> Textures::create(int width, int height, const Pixel* pixels) {
    auto resident = std::make_unique<Resident>(abandoned_);
    glBindTexture(GL_TEXTURE_2D, resident->name);
    // There are no mipmaps, which the default filter would need, and plain ES 2.0 samples sizes
    // that are no power of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format_), width, height, 0, format_,
                 GL_UNSIGNED_BYTE, pixels);
    return resident;
}

}  // namespace dovrana::sdl::gl
