/*
 * Turns draw lists into OpenGL calls, for the window, for a canvas nobody sees or for a texture.
 * Each way first makes the textures a picture needs resident, which may draw other pictures into
 * textures, and only then binds its own target and runs the batches. One vertex buffer serves all
 * drawing, and one framebuffer object all drawing outside the window. Blending and the program in
 * use are tracked within a single draw.
 */
#include "platform/sdl/gl/painter.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <utility>

namespace dovrana::sdl::gl {
namespace {

constexpr Pixel white{255, 255, 255, 255};

bool has_area(const DrawList& picture) {
    return picture.width > 0 && picture.height > 0;
}

void describe_attribute(Attribute attribute, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes an offset in a buffer as a pointer.
    const auto* start = reinterpret_cast<const void*>(offset);
    glVertexAttribPointer(attribute, size, type, type != GL_FLOAT, sizeof(Vertex), start);
}

void set_blend(Blend blend) {
    switch (blend) {
        // The factors expect premultiplied colour: half-transparent white arrives as 0.5 and is
        // added to half of what lies beneath.
        case Blend::normal: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::add: glBlendFunc(GL_ONE, GL_ONE); break;
        case Blend::multiply: glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); break;
        case Blend::screen: glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_COLOR); break;
        case Blend::opaque: glDisable(GL_BLEND); return;
    }
    glEnable(GL_BLEND);
}

Shading shading_of(const Batch& batch, std::span<const Vertex> vertices) {
    const auto is_tinted = [](const Vertex& vertex) { return vertex.color != white; };
    return {.textured = batch.texture != nullptr,
            .colored = std::any_of(vertices.begin(), vertices.end(), is_tinted),
            .masks = std::min(static_cast<int>(batch.masks.size()), Shading::max_masks)};
}

void place_masks(const Program& program, std::span<const MaskLayer> masks) {
    if (masks.empty()) return;
    // Six floats make the three `vec2` of a mask, so two masks send 6 vectors. Callers must pass
    // no more than `max_masks`, which is all the array holds.
    std::array<float, 6 * Shading::max_masks> values{};
    auto out = values.begin();
    for (const MaskLayer& mask : masks) out = std::copy(mask.to_uv.begin(), mask.to_uv.end(), out);
    glUniform2fv(program.to_mask, 3 * static_cast<GLsizei>(masks.size()), values.data());
}

/// An unblended batch writes its own alpha, which must not show as a hole in the picture.
void make_target_opaque() {
    // The colour mask applies to clearing too, so this writes alpha 1 from the clear colour and
    // keeps the drawn red, green and blue. Without the reset below, later draws would change alpha
    // only.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

}  // namespace

Painter::Painter() {
    GLuint vertex_buffer = 0;
    glGenBuffers(1, &vertex_buffer);
    // The buffer stays bound for good: the attribute pointers refer to it, and `draw` fills
    // whatever buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    describe_attribute(position_attribute, 2, GL_FLOAT, offsetof(Vertex, x));
    describe_attribute(uv_attribute, 2, GL_FLOAT, offsetof(Vertex, u));
    describe_attribute(color_attribute, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    glGenFramebuffers(1, &framebuffer_);
    glDisable(GL_DITHER);
    glClearColor(0, 0, 0, 1);
}

void Painter::draw_to_window(const DrawList& picture, ScreenSize window) {
    make_resident(picture);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (!has_area(picture)) return;
    const Viewport view = letterbox({picture.width, picture.height}, window, picture.shown);
    // `letterbox` counts from the top and OpenGL from the bottom: in a window 600 high, a view at
    // 100 with height 450 starts at 600 - 100 - 450 = 50.
    glViewport(view.x, window.height - view.y - view.height, view.width, view.height);
    // Picture y grows downwards, so its scale is negative: in a picture 200 high, y 0 goes to 1
    // and y 200 to -1.
    draw(picture, {2.0f / picture.width, -2.0f / picture.height, -1, 1});
}

void Painter::draw_unseen(const DrawList& picture) {
    if (!has_area(picture)) return;
    if (picture.width != canvas_width_ || picture.height != canvas_height_) {
        canvas_ = textures_.allocate(picture.width, picture.height);
        canvas_width_ = picture.width;
        canvas_height_ = picture.height;
    }
    draw_to_texture(picture, *canvas_);
}

Bitmap Painter::capture(const DrawList& picture) {
    if (!has_area(picture)) return {};
    draw_unseen(picture);
    Bitmap bitmap(picture.width, picture.height);
    // Reads the framebuffer that `draw_unseen` left bound. Its first row is the picture's top, so
    // no flip is needed.
    glReadPixels(0, 0, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    for (Pixel& pixel : bitmap.pixels) pixel.a = 255;
    return bitmap;
}

void Painter::prepare(std::initializer_list<Shading> shadings) {
    for (const Shading& shading : shadings) programs_.use(shading);
    glUseProgram(0);
}

void Painter::make_resident(const DrawList& picture) {
    textures_.collect();
    for (const Batch& batch : picture.batches) {
        make_resident(batch.texture.get());
        for (const MaskLayer& mask : batch.masks) make_resident(mask.texture.get());
    }
}

void Painter::make_resident(Texture* texture) {
    if (!texture || std::holds_alternative<std::monostate>(texture->source)) return;
    // The source is taken before anything is drawn, so a picture that contains its own texture
    // finds nothing left to do the second time and the recursion ends. The batch that uses it has
    // no pixels yet and is skipped.
    auto source = std::exchange(texture->source, std::monostate{});
    texture->resident = nullptr;
    if (auto* bitmap = std::get_if<Bitmap>(&source)) {
        texture->resident = textures_.upload(std::move(*bitmap));
    } else if (const auto& picture = std::get<DrawList>(source); has_area(picture)) {
        auto target = textures_.allocate(picture.width, picture.height);
        draw_to_texture(picture, *target);
        make_target_opaque();
        texture->resident = std::move(target);
    }
}

void Painter::draw_to_texture(const DrawList& picture, const Texture::Resident& target) {
    // Nested pictures use this same framebuffer object, the viewport and the vertex buffer, so
    // they must be finished before any of these is set for this picture.
    make_resident(picture);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                           textures_.name_of(&target), 0);
    glViewport(0, 0, picture.width, picture.height);
    glClear(GL_COLOR_BUFFER_BIT);
    // The top goes to the first row, as in a bitmap.
    draw(picture, {2.0f / picture.width, 2.0f / picture.height, -1, -1});
}

void Painter::draw(const DrawList& picture, const Projection& projection) {
    const std::span vertices = picture.vertices;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);

    // Nothing is assumed of the state that an earlier draw left, so the first batch drawn sets
    // both blending and program.
    std::optional<Blend> blend;
    std::optional<Shading> shading;
    const Program* program = nullptr;
    for (const Batch& batch : picture.batches) {
        // With 6 vertices, a batch of 4 from 3 would end at 7 and is skipped, as `subspan` must
        // not reach past the end.
        if (std::size_t{batch.first} + batch.count > vertices.size()) continue;
        const Shading wanted = shading_of(batch, vertices.subspan(batch.first, batch.count));
        // A batch whose texture or mask has no pixels is left out whole rather than drawn without
        // it.
        if (!bind_textures(batch, wanted.masks)) continue;
        if (std::exchange(blend, batch.blend) != batch.blend) set_blend(batch.blend);
        if (std::exchange(shading, wanted) != wanted) {
            program = &programs_.use(wanted);
            // Uniforms belong to a program and may still hold the projection of an earlier target,
            // so each change of program sends it again.
            glUniform4fv(program->to_clip, 1, projection.data());
        }
        place_masks(*program, std::span(batch.masks).first(wanted.masks));
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first),
                     static_cast<GLsizei>(batch.count));
    }
}

/// False for a texture that has no pixels here.
bool Painter::bind(const Texture* texture, int unit) const {
    const GLuint name = texture ? textures_.name_of(texture->resident.get()) : 0;
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
    return name != 0;
}

bool Painter::bind_textures(const Batch& batch, int masks) const {
    for (int i = 0; i < masks; ++i) {
        if (!bind(batch.masks[i].texture.get(), 1 + i)) return false;
    }
    return !batch.texture || bind(batch.texture.get(), 0);
}

}  // namespace dovrana::sdl::gl
