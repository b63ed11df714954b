/*
 * Stands in for content that is slow or absent, with an activity indicator, a loading text and a
 * fake ad banner. The text and the banner are each held by a handle, through which a new one
 * replaces the old.
 */
#include "toolkit/utils/placeholders.hpp"

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr TextStyle loading_style{.font = "FredokaOne-Regular", .size = 22};
constexpr Size banner_size{360, 50};

}  // namespace

void Placeholders::loading_screen(bool shown) {
    context_.engine().alerts.set_activity_indicator(shown);
}

void Placeholders::show_loading(bool shown) {
    if (loading_img) loading_img->destroy();
    if (!shown) return;
    loading_img =
        context_.engine().stage.root.new_text("Loading...", loading_style, content_center);
}

void Placeholders::simulateAds(std::function<void(const Touch&)> listener, bool plain) {
    // Both settings must be on. A refused call returns before the removal, so a banner already
    // shown stays.
    if (!context_.tovaro_settings.simulateAds || !context_.tovaro_settings.showAds) return;
    removeSimulateAds();

    Group& root = context_.engine().stage.root;
    const Rect& screen = context_.visible_area;
    Node& banner =
        plain
            ? static_cast<Node&>(root.new_rect({screen.width(), banner_size.height}, colors::black))
            : root.new_image("tovaro_banner-vertical.png", banner_size);
    // With its top centre as the reference point, the banner hangs down from the top visible edge,
    // be it bar or image.
    set_reference_point(banner, ReferencePoint::top_center);
    banner.move_to({center_x, screen.top});
    if (listener) banner.on_touch(banner, std::move(listener));
    banner_ = banner;
}

void Placeholders::removeSimulateAds() {
    if (banner_) banner_->destroy();
}

}  // namespace dovrana
