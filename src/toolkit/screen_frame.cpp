/*
 * Fits the game's picture to the screen: it turns nine named points into node anchors, shifts
 * texts on iOS, and frames the game's area with black bars. `draw_bars` takes a rectangle such as
 * `visible_area` returns and covers what lies outside it.
 */
#include "toolkit/screen_frame.hpp"

#include "engine/engine.hpp"
#include "toolkit/settings.hpp"

namespace dovrana {

// Rests on the order of the enum: `bottom_left` is 6, so column 0 and row 2, which gives the
// anchor (0, 1).
void set_reference_point(Node& node, ReferencePoint point) {
    const int index = static_cast<int>(point);
    const int column = index % 3;
    const int row = index / 3;
    node.anchor = Vec2{static_cast<float>(column), static_cast<float>(row)} * 0.5f;
}

void install_reference_points(Engine& engine) {
    const bool on_ios = engine.platform.system.info().is_device(OperatingSystem::ios);
    engine.fonts.text_shift = on_ios ? 1.5f : 0;
}

namespace lib_overlay {

Rect visible_area(const Screen& screen, const Settings& settings) {
    Size design{settings.design_game_width, settings.design_game_height};
    // Content that is wider than tall needs the upright design size turned on its side.
    if (Screen::content.width > Screen::content.height) std::swap(design.width, design.height);
    return Rect::around(content_center, {std::min(screen.area().width(), design.width),
                                         std::min(screen.area().height(), design.height)});
}

void draw_bars(Engine& engine, const Rect& visible) {
    const Rect all = engine.screen.area();
    const Rect bars[] = {{all.left, all.top, visible.left, all.bottom},
                         {visible.right, all.top, all.right, all.bottom},
                         {all.left, visible.bottom, all.right, all.bottom},
                         {all.left, all.top, all.right, visible.top}};
    constexpr float rounding = 0.001f;
    for (const Rect& bar : bars) {
        // Where the game reaches the edge, the strip has no width or only a rounding error's;
        // shrinking it first keeps both from becoming nodes.
        if (bar.grown(-rounding).empty()) continue;
        engine.stage.root.new_rect(bar.size(), colors::black, bar.center());
    }
}

}  // namespace lib_overlay
}  // namespace dovrana
