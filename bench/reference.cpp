/*
 * Draws a fixed frame with bare SDL2 and OpenGL ES 2: full-screen translucent layers from back to
 * front, then the sprites, all blended over black. The constructor opens the window and context,
 * uploads the pictures and sets up the GL state once. Drawing a frame relies on that state staying
 * bound, since it only refills the one vertex buffer and switches textures. Places are given in
 * pixels of the 640 by 1136 screen and turned into clip space, so the viewport stretches them to
 * the size of the window.
 */
#include "reference.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace dovrana {
namespace {

using Image = BareReference::Image;

// Two triangles, with their two shared corners repeated because no index buffer is used.
constexpr int quad_vertices = 6;

constexpr const char* vertex_shader = R"(
attribute vec4 position_and_uv;
varying vec2 uv;
void main() {
    gl_Position = vec4(position_and_uv.xy, 0.0, 1.0);
    uv = position_and_uv.zw;
})";

constexpr const char* fragment_shader = R"(
precision highp float;
uniform highp sampler2D image;
varying vec2 uv;
void main() {
    gl_FragColor = texture2D(image, uv);
})";

/// Colours that run across the image, under the opacity that `alpha_at` gives each pixel.
template <typename Alpha>
Image gradient(int width, int height, int blue, Alpha alpha_at) {
    Image image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int alpha = alpha_at(x, y);
            // The last 255 is the opacity channel, which comes out as `alpha` itself, while the
            // colours come out premultiplied. At x = 320 of 640 with alpha 220, red is 127 * 220 /
            // 255 = 109. `alpha_at` must stay within 0 to 255, or the cast wraps.
            for (const int channel : {255 * x / width, 255 * y / height, blue, 255}) {
                image.rgba.push_back(static_cast<std::uint8_t>(channel * alpha / 255));
            }
        }
    }
    return image;
}

GLuint upload(const Image& image) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 image.rgba.data());
    // The default filter wants mipmaps, and none are uploaded: without this the texture would be
    // incomplete and sample as black. OpenGL ES 2 also demands clamping for sizes that are not
    // powers of two, such as 640 by 1136.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
    }
    return texture;
}

void use_program() {
    const GLuint program = glCreateProgram();
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, stage == GL_VERTEX_SHADER ? &vertex_shader : &fragment_shader,
                       nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    // Takes effect only at the next link, so it must come before it. Location 0 is the one that
    // the constructor describes and enables.
    glBindAttribLocation(program, 0, "position_and_uv");
    glLinkProgram(program);
    glUseProgram(program);
}

struct WindowSize {
    int width;
    int height;
};

/// The screen scaled down, if need be, to nine tenths of the display, as the game's window is.
WindowSize fitted_to_display() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0)
        return {BareReference::width, BareReference::height};
    // On a usable area of 1920 by 1080 the height decides: 0.9 * 1080 / 1136 is about 0.856, which
    // gives a window of 548 by 972. The 1.0 keeps it from growing on a larger display.
    const double scale = std::min(
        {1.0, 0.9 * display.w / BareReference::width, 0.9 * display.h / BareReference::height});
    return {static_cast<int>(std::lround(scale * BareReference::width)),
            static_cast<int>(std::lround(scale * BareReference::height))};
}

/// The page's size in CSS pixels, which the canvas fills.
WindowSize page_size() {
#ifdef __EMSCRIPTEN__
    double css_width = 0;
    double css_height = 0;
    if (emscripten_get_element_css_size("#canvas", &css_width, &css_height) ==
            EMSCRIPTEN_RESULT_SUCCESS &&
        css_width >= 1 && css_height >= 1) {
        return {static_cast<int>(css_width), static_cast<int>(css_height)};
    }
#endif
    return {BareReference::width, BareReference::height};
}

// Appends six vertices of four floats each. Clip space runs from -1 to 1 with y upwards, so y is
// flipped: pixel (0, 0) becomes (-1, 1) and (640, 1136) becomes (1, -1). The texture's v is not
// flipped, since the image's top row is uploaded first.
void add_quad(std::vector<float>& vertices, BareReference::Position at, int width, int height) {
    constexpr float corners[quad_vertices][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}};
    for (const auto& [u, v] : corners) {
        vertices.insert(vertices.end(),
                        {2 * (at.x + u * width) / BareReference::width - 1,
                         1 - 2 * (at.y + v * height) / BareReference::height, u, v});
    }
}

}  // namespace

Image BareReference::layer(int index) {
    // The opacity falls from 220 in the back layer's top left corner to 45 in the front layer's
    // bottom right one, where (639 + 1135) / 32 is 55, so it stays in range and above zero.
    return gradient(width, height, 100 * index,
                    [index](int x, int y) { return 220 - 60 * index - (x + y) / 32; });
}

Image BareReference::sprite() {
    return gradient(sprite_side, sprite_side, 255, [](int x, int y) {
        // Opacity is 250 at the centre and 24 in the farthest corner, about 90.5 pixels away.
        const double from_center = std::hypot(x - sprite_side / 2, y - sprite_side / 2);
        return 250 - static_cast<int>(2.5 * from_center);
    });
}

// Scatters the sprites the same way on every run: index 1 lands at (387, 574) and index 2 at (262,
// 140). The remainders keep each sprite wholly on the screen.
BareReference::Position BareReference::sprite_position(int index) {
    return {static_cast<float>(index * 387 % (width - sprite_side)),
            static_cast<float>(index * 574 % (height - sprite_side))};
}

BareReference::BareReference(Where where) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __EMSCRIPTEN__
    // The page's canvas, which the browser shows.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "emscripten", SDL_HINT_OVERRIDE);
#else
    if (where == Where::offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const WindowSize size = where == Where::window ? fitted_to_display()
                            : where == Where::page ? page_size()
                                                   : WindowSize{width, height};
    // In the browser SDL then makes the canvas the device's pixels of the page.
    const Uint32 flags =
        where == Where::page ? SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_OPENGL;
    window_ = SDL_CreateWindow("", 0, 0, size.width, size.height, flags);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    // A constructor that throws never reaches the destructor, so the cleanup is called by hand.
    // The reason is copied first, because the calls in `close` may replace SDL's error text.
    if (!context_) {
        const std::string reason = SDL_GetError();
        close();
        throw std::runtime_error(reason);
    }

    for (int i = 0; i < layer_count; ++i) layers_[i] = upload(layer(i));
    sprite_ = upload(sprite());
    use_program();
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Ties attribute 0 to the buffer bound now. Later `glBufferData` calls refill that same
    // buffer, so this need not be repeated for each frame.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnableVertexAttribArray(0);
    // On a high-density display the drawable has more pixels than the window's size says, and the
    // viewport is in pixels.
    SDL_GL_GetDrawableSize(window_, &drawn_width_, &drawn_height_);
    glViewport(0, 0, drawn_width_, drawn_height_);
    glClearColor(0, 0, 0, 1);
    glEnable(GL_BLEND);
    // The colours are already multiplied by their opacity, so the source factor is one;
    // `GL_SRC_ALPHA` would darken them twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

BareReference::~BareReference() {
    close();
}

void BareReference::draw_frame() {
    SDL_GL_MakeCurrent(window_, context_);
    vertices_.clear();
    add_quad(vertices_, {0, 0}, width, height);
    for (int i = 0; i < sprite_count; ++i) {
        add_quad(vertices_, sprite_position(i), sprite_side, sprite_side);
    }
    // One quad serves all the layers as vertices 0 to 5, and the sprites follow from vertex 6, so
    // that a single call draws all 60 of them with 360 vertices.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(float)),
                 vertices_.data(), GL_STREAM_DRAW);

    glClear(GL_COLOR_BUFFER_BIT);
    for (const GLuint texture : layers_) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glDrawArrays(GL_TRIANGLES, 0, quad_vertices);
    }
    glBindTexture(GL_TEXTURE_2D, sprite_);
    glDrawArrays(GL_TRIANGLES, quad_vertices, sprite_count * quad_vertices);
    // Waits for the device, so that a time taken around this method covers the drawing and not
    // just the queueing of commands.
    glFinish();
}

void BareReference::show_frame() {
    draw_frame();
    SDL_GL_SwapWindow(window_);
}

Image BareReference::read_frame() {
    SDL_GL_MakeCurrent(window_, context_);
    Image frame{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    // OpenGL counts rows from the bottom and `Image` from the top, so row 0 of the image is read
    // from row 1135.
    for (int y = 0; y < height; ++y) {
        glReadPixels(0, height - 1 - y, width, 1, GL_RGBA, GL_UNSIGNED_BYTE,
                     &frame.rgba[std::size_t{4} * width * y]);
    }
    return frame;
}

// Also serves a half-built object, whose window or context is still null. The context goes before
// its window and takes the textures, buffer and program with it.
void BareReference::close() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace dovrana
