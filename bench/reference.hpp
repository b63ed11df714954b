#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct SDL_Window;

namespace dovrana {

/// The yardstick for drawing: a typical frame by SDL2 and OpenGL ES alone, with no display on the
/// desktop and on the page's canvas in the browser.
class BareReference {
public:
    static constexpr int width = 640;
    static constexpr int height = 1136;
    static constexpr int layer_count = 3;
    static constexpr int sprite_count = 60;
    static constexpr int sprite_side = 128;

    struct Image {
        int width;
        int height;
        std::vector<std::uint8_t> rgba;  // premultiplied, row by row from the top
    };

    struct Position {
        float x;
        float y;
    };

    /// Numbered from the back. Each is translucent all over, so none of the work can be skipped.
    static Image layer(int index);
    static Image sprite();

    /// Of the top left corner, in pixels from the screen's.
    static Position sprite_position(int index);

    /// Off screen, or in a window on the display that is shown at once and fits the screen in as
    /// the game's window does. In the browser: the page's canvas, which fills the page at the
    /// device's pixel ratio as the game's does, with the layers and sprites stretched over it.
    enum class Where { offscreen, window, page };

    /// Throws `std::runtime_error` on a machine without OpenGL ES, or without a display.
    explicit BareReference(Where where = Where::offscreen);
    BareReference(const BareReference&) = delete;
    BareReference& operator=(const BareReference&) = delete;
    ~BareReference();

    /// Returns when the device has finished drawing.
    void draw_frame();

    /// Draws a frame and hands it to the window to show.
    void show_frame();

    /// The frame last drawn.
    Image read_frame();

private:
    void close();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::array<unsigned, layer_count> layers_{};
    unsigned sprite_ = 0;
    std::vector<float> vertices_;
    int drawn_width_ = width;
    int drawn_height_ = height;
};

}  // namespace dovrana
