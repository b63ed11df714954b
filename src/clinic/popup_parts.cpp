/*
 * Builds picture paths, the touch-catching sheet behind popups and their shift for banners.
 */
#include "clinic/popup_parts.hpp"

namespace dovrana {

std::string ui_picture(std::string_view name) {
    return "images/ui/" + std::string(name);
}

Rectangle& add_dimming(GameObject& popup, Group& layer, Vec2 place) {
    Rectangle& dimming = layer.new_rect(popup.visible_area().size(), colors::black, place);
    dimming.alpha = 0;
    // At alpha 0 the sheet must still be hit, or touches would reach what lies beneath.
    dimming.hit_testable = true;
    popup.on_touch(dimming, [](const Touch&) {});
    return dimming;
}

float banner_shift(const Context& context) {
    return context.tovaro_settings.banners_disabled ? 0 : 25;
}

}  // namespace dovrana
