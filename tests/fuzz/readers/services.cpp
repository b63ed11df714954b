#include "clinic/title/title_parts.hpp"
#include "fuzz/readers/plays.hpp"
#include "services/privacy_notice.hpp"
#include "services/promotion/banner_promotion.hpp"
#include "services/promotion/carousel.hpp"

namespace dovrana::fuzz {
namespace {

/// Whether the game "other", which only an input can name, came on the screen.
bool visit_promotion(Run& run, const std::shared_ptr<CrossPromotion>& module) {
    auto& host = run.engine.stage.root.add<PromotionHost>(
        run.context, module, CrossPromotion::Params{.size_x = 52, .size_y = 72});
    host.move_to(content_center);
    run.wait(2500ms);
    const bool shown = run.shows("other");

    run.tap_around();
    run.drag(content_center, {0, center_y});
    run.wait(1s);
    host.destroy();
    return shown;
}

}  // namespace

bool play_banner(Sandbox& sandbox) {
    Run run(sandbox);
    const auto banner = std::make_shared<BannerPromotion>(run.context);
    visit_promotion(run, banner);
    return visit_promotion(run, banner);
}

bool play_carousel(Sandbox& sandbox) {
    Run run(sandbox);
    const auto carousel = std::make_shared<Carousel>(run.context);
    visit_promotion(run, carousel);
    carousel->newAppsExist();
    run.wait(100ms);
    carousel->newAppsExist();
    return visit_promotion(run, carousel);
}

bool play_privacy(Sandbox& sandbox) {
    sandbox.codecs.real_letters = true;
    Run run(sandbox);
    PrivacyNotice notice(run.context);
    notice.load();
    run.wait(300ms);

    const auto button = run.find("cancel.png");
    if (!button) return false;
    run.tap(button->bounds.center() - Vec2{100, 0});
    run.engine.alerts.answer(2);  // "Yes"
    run.tap(button->bounds.center());
    run.wait(300ms);
    sandbox.expect(!run.find("cancel.png"), "the notice won't close");
    return true;
}

}  // namespace dovrana::fuzz
