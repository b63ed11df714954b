/*
 * Walks the road of banner hooks until a provider reports a shown banner, and keeps a border image
 * on screen behind it. A show request puts up the border and starts the walk. A "show" answer is
 * recorded on the current hook, and a failure moves the walk on; a lap that ends without a load
 * arms the timer for another try.
 */
#include "lib_ads/units/banners.hpp"

#include "engine/image.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

// Replaces the configured first delay after one success, so that settings applied later start
// loading in 5 s.
constexpr Seconds first_delay_once_shown = 5s;
constexpr Size border_size{570, 60};
constexpr float landscape_overhang = 8;

}  // namespace

Banners::Banners(Mediation& mediation)
    : AdUnit(mediation, {"banner", banner_event, Seconds(mediation.build.preload_time_banner)}) {}

void Banners::apply(const std::vector<Hook>& hooks) {
    AdUnit::apply(hooks);
    if (ad_unit_enabled() && !keep_banner_hidden_) {
        show_border();
    } else if (border_) {
        border_->visible = false;
    }
}

bool Banners::show_banner(bool next, bool keep_state) {
    // A build without banners has none of their rows.
    if (!ad_unit_enabled()) {
        mediation_.log("show_banner() - banners disabled");
        return false;
    }
    if (!keep_state) keep_banner_hidden_ = false;
    if (keep_banner_hidden_) return false;
    // The border comes up before can_serve() is asked, so it can stand there while no banner may
    // load yet.
    show_border();
    return can_serve() && walk(next);
}

void Banners::hide_banner(bool destroy, bool keep_state) {
    if (!keep_state) keep_banner_hidden_ = true;
    for (const Hook& hook : road_.hooks()) {
        if (destroy && mediation_.providers.perform(AdOperation::destroy_banner, hook)) continue;
        mediation_.providers.perform(AdOperation::hide_banner, hook);
    }
    if (!border_) return;
    border_->visible = false;
    if (destroy) border_->destroy();
}

void Banners::load(const Hook& hook) {
    mediation_.providers.perform(AdOperation::load_banner, hook);
}

void Banners::end_lap() {
    mediation_.log("stop show banner loop at counter: " + std::to_string(road_.next_place()));
    set_preload_timer(wait_after_empty_lap);
}

void Banners::on_event(const MediatorEvent& event) {
    if (event.action != "show" || !road_.current()) return;
    road_.record_answer(event.success, mediation_.now());
    // Cancels the timer before the walk goes on: end_lap() may arm it, and a later cancel would
    // lose that retry.
    set_preload_timer();
    if (event.success) {
        spec_.first_delay = first_delay_once_shown;
    } else {
        show_banner(/*next=*/true, /*keep_state=*/true);
    }
}

void Banners::show_border() {
    if (!border_) {
        Node& image = engine().stage.root.new_image("lib_ads/lib_ads_banner.png", border_size);
        if (!image.alive()) return;
        image.on_touch(image, [](const Touch&) {});
        border_ = image;
    }
    const Rect& area = mediation_.context.visible_area;
    // Needs a road with hooks, which both callers check. The first hook's yAlign places the border
    // for them all.
    const bool at_bottom = road_.hooks().front().yAlign == "bottom";
    const bool landscape = mediation_.build.orientation.starts_with("landscape");
    // Half the height is 30, so a landscape border is centred 22 inside the edge and 8 of it
    // overhang.
    const float inset = border_size.height / 2 - (landscape ? landscape_overhang : 0);
    border_->move_to({area.center().x, at_bottom ? area.bottom - inset : area.top + inset});
    border_->rotation = at_bottom ? 180 : 0;
    border_->visible = true;
}

}  // namespace dovrana
