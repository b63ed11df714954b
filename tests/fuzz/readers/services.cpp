#include "clinic/title/title_parts.hpp"
#include "fuzz/readers/bench.hpp"
#include "fuzz/readers/plays.hpp"
#include "services/privacy_notice.hpp"
#include "services/promotion/banner_promotion.hpp"
#include "services/promotion/carousel.hpp"

namespace dovrana::fuzz {
namespace {

/// Whether the game "other", which only an input can name, came on the screen. `wait(time)` lets
/// the frames of that time go by.
template <class Wait>
bool visit_promotion(Run& run, const std::shared_ptr<CrossPromotion>& module, Wait wait) {
    auto& host = run.engine.stage.root.add<PromotionHost>(
        run.context, module, CrossPromotion::Params{.size_x = 52, .size_y = 72});
    host.move_to(content_center);
    wait(2500ms);
    const bool shown = run.shows("other");

    run.tap_around();
    run.drag(content_center, {0, center_y});
    wait(1s);
    host.destroy();
    return shown;
}

/// Only as far as the module has read its files again, which the first visit may have written.
template <class Wait>
void look_in(Run& run, const std::shared_ptr<CrossPromotion>& module, Wait wait) {
    run.engine.stage.root.add<PromotionHost>(run.context, module, CrossPromotion::Params{})
        .destroy();
    wait(0ms);
}

// Both with `wait(time)` as for `visit_promotion`. Without `revisit` the second visit only looks.
template <class Wait>
bool promote_banner(Run& run, Wait wait, bool revisit = true) {
    const auto banner = std::make_shared<BannerPromotion>(run.context);
    const bool shown = visit_promotion(run, banner, wait);
    if (revisit) return visit_promotion(run, banner, wait);
    look_in(run, banner, wait);
    return shown;
}

template <class Wait>
bool promote_carousel(Run& run, Wait wait, bool revisit = true) {
    const auto carousel = std::make_shared<Carousel>(run.context);
    const bool shown = visit_promotion(run, carousel, wait);
    carousel->newAppsExist();
    wait(100ms);
    carousel->newAppsExist();
    if (revisit) return visit_promotion(run, carousel, wait);
    look_in(run, carousel, wait);
    return shown;
}

template <class Wait>
bool show_privacy_notice(Run& run, Wait wait) {
    run.sandbox.codecs.real_letters = true;
    PrivacyNotice notice(run.context);
    notice.load();
    wait(300ms);

    const auto button = run.find("cancel.png");
    if (!button) return false;
    // The notice's lines are drawn; the questions that a tap brings hold only the game's own texts.
    run.sandbox.codecs.real_letters = false;
    run.tap(button->bounds.center() - Vec2{100, 0});
    run.engine.alerts.answer(2);  // "Yes"
    run.tap(button->bounds.center());
    wait(300ms);
    run.sandbox.expect(!run.find("cancel.png"), "the notice won't close");
    return true;
}

/// The requests are answered at the first frame, and timers have their time after that: time
/// enough for a picture after the first, which the banner fetches a second later. Even no time
/// lets those first frames go by: the answers that come after the module has gone reach branches
/// that the run's second visit reaches.
auto settled(Bench& bench) {
    return [&bench](Duration time) {
        bench.settle(3);
        const Duration enough = std::min<Duration>(time, 1100ms);
        bench.settle(static_cast<int>(enough / Clock::longest_step), Clock::longest_step);
    };
}

auto waited(Run& run) {
    return [&run](Duration time) { run.wait(time); };
}

}  // namespace

bool play_banner(Sandbox& sandbox) {
    Run run(sandbox);
    return promote_banner(run, waited(run));
}

bool play_carousel(Sandbox& sandbox) {
    Run run(sandbox);
    return promote_carousel(run, waited(run));
}

bool play_privacy(Sandbox& sandbox) {
    Run run(sandbox);
    return show_privacy_notice(run, waited(run));
}

bool probe_banner(Bench& bench) {
    return promote_banner(bench.run, settled(bench), /*revisit=*/false);
}

bool probe_carousel(Bench& bench) {
    return promote_carousel(bench.run, settled(bench), /*revisit=*/false);
}

bool probe_privacy(Bench& bench) {
    return show_privacy_notice(bench.run, settled(bench));
}

}  // namespace dovrana::fuzz
