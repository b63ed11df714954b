/*
 * Builds and caches one shader program for each combination of texture, tint and mask count. `use`
 * looks the combination up, compiles both stages with it written in as preprocessor constants when
 * it is new, and leaves the program in use so that the caller can set its uniforms.
 */
#include "platform/sdl/gl/programs.hpp"

#include <array>
#include <stdexcept>
#include <string>

namespace dovrana::sdl::gl {
namespace {

// `color` is declared before `uv`: the fast path of Mesa 22's software GL otherwise tints by `uv`.
constexpr const char* vertex_shader = R"(
attribute vec2 position;
attribute vec2 vertex_uv;
attribute vec4 vertex_color;
uniform vec4 to_clip;
varying vec4 color;
varying vec2 uv;
#if MASKS > 0
uniform vec2 to_mask[3 * MASKS];
varying vec2 mask_uv[MASKS];
#endif

void main() {
    gl_Position = vec4(position * to_clip.xy + to_clip.zw, 0.0, 1.0);
    uv = vertex_uv;
    color = vertex_color;
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) {
        mask_uv[i] = to_mask[3 * i] * position.x + to_mask[3 * i + 1] * position.y +
                     to_mask[3 * i + 2];
    }
#endif
})";

// Medium precision cannot address every texel of a large sheet, and software GL has to emulate it.
constexpr const char* fragment_shader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
precision highp sampler2D;
#else
precision mediump float;
#endif
uniform sampler2D image;
varying vec4 color;
varying vec2 uv;
#if MASKS > 0
uniform sampler2D masks[MASKS];
varying vec2 mask_uv[MASKS];
#endif

void main() {
    vec4 result = vec4(1.0);
#if TEXTURED
    result *= texture2D(image, uv);
#endif
#if COLORED
    result *= color;
#endif
#if MASKS > 0
    for (int i = 0; i < MASKS; ++i) result *= texture2D(masks[i], mask_uv[i]).r;
#endif
    gl_FragColor = result;
})";

void attach(GLuint program, GLenum stage, const Shading& shading, const char* body) {
    // The body starts with a line break, which ends the last definition. An untinted, textured
    // shading with two masks gives TEXTURED 1, COLORED 0 and MASKS 2.
    const std::string source = "#define TEXTURED " + std::to_string(shading.textured) +
                               "\n#define COLORED " + std::to_string(shading.colored) +
                               "\n#define MASKS " + std::to_string(shading.masks) + body;
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    // A compile error is not looked at here: it makes the link fail, which `build` reports.
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader, which lives on while it is attached to the program.
    glDeleteShader(shader);
}

Program build(const Shading& shading) {
    const GLuint name = glCreateProgram();
    attach(name, GL_VERTEX_SHADER, shading, vertex_shader);
    attach(name, GL_FRAGMENT_SHADER, shading, fragment_shader);
    // Locations must be bound before linking to take effect. Fixing them lets one vertex layout
    // serve every program.
    glBindAttribLocation(name, position_attribute, "position");
    glBindAttribLocation(name, uv_attribute, "vertex_uv");
    glBindAttribLocation(name, color_attribute, "vertex_color");
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 256> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        glDeleteProgram(name);
        throw std::runtime_error(std::string("cannot build a shader: ") + log.data());
    }

    constexpr std::array<GLint, Shading::max_masks> mask_units{1, 2, 3, 4, 5, 6, 7};
    // Uniforms can be set only on the program in use. `image` needs no such call, since a sampler
    // starts out at unit 0.
    glUseProgram(name);
    // WebGL takes no empty list.
    if (shading.masks > 0) {
        glUniform1iv(glGetUniformLocation(name, "masks"), shading.masks, mask_units.data());
    }
    // Without masks the shader has no `to_mask`, and its location is -1.
    return {name, glGetUniformLocation(name, "to_clip"), glGetUniformLocation(name, "to_mask")};
}

}  // namespace

const Program& Programs::use(const Shading& shading) {
    auto found = programs_.find(shading);
    // A build that throws stores nothing, so the next call tries again. Entries of the map stay in
    // place as it grows, so a returned reference outlasts later additions.
    if (found == programs_.end()) found = programs_.emplace(shading, build(shading)).first;
    glUseProgram(found->second.name);
    return found->second;
}

}  // namespace dovrana::sdl::gl
