/*
 * Builds what both title scenes use: the play button's place and wobble, the music switch, and a
 * host for cross-promotion. The host hands itself to the module as the parent group, so the module
 * draws inside it and is taken down with it.
 */
#include "clinic/title/title_parts.hpp"

#include "toolkit/widgets/toggle.hpp"

namespace dovrana {

Vec2 play_button_place(const Context& context) {
    return {250, context.utils.calcYBottom(280)};
}

void ask_to_be_pressed(Context& context, Node& button) {
    // The first step holds the scale at 1 for the two seconds. The five others take 650ms, with
    // width growing as height shrinks, 1.2 by 0.9 and then 0.9 by 1.2, so one round lasts 2650ms.
    context.ui_effects.bounce(button, {.times = {2000ms, 150ms, 150ms, 125ms, 125ms, 100ms},
                                       .scales_x = {1, 1.2f, 0.9f, 1.1f, 0.95f, 1},
                                       .scales_y = {1, 0.9f, 1.2f, 0.95f, 1.1f, 1},
                                       .chain = {.loop = true}});
}

Node& add_music_toggle(Context& context, Group& layer) {
    const auto flipped = [&context](Toggle& toggle) {
        context.sounds.buttonSound();
        // The music changes when the bounce ends, by the state that the toggle has then.
        context.ui_effects.house_bounce(
            toggle, bounce_times::snappy,
            {.callback = [&context, &toggle] { context.sounds.toggleMusic(toggle.state()); }});
    };
    auto& toggle = layer.add<Toggle>(Toggle::Params{.on = ui_picture("button_sound_on.png"),
                                                    .onWidth = 47,
                                                    .onHeight = 47,
                                                    .off = ui_picture("button_sound_off.png"),
                                                    .offWidth = 47,
                                                    .offHeight = 47,
                                                    .state = context.session.music,
                                                    .callback = flipped});
    toggle.move_to({40, context.utils.calcYBottom(340)});
    return toggle;
}

PromotionHost::PromotionHost(Group& parent, Context& context,
                             std::shared_ptr<CrossPromotion> module, CrossPromotion::Params params)
    : Group(parent), module_(std::move(module)) {
    if (!module_) return;
    params.parent_group = this;
    params.item_callback = [this, &context](const CrossPromotion::Item& item) {
        // The item is copied, since the dialog answers later. The link opens only from its
        // callback.
        context.parental_gate.show_dialog(*this,
                                          {[this, item] { module_->openDownloadURL(item); }});
    };
    module_->init(params);
}

Vec2 PromotionHost::banner_place(const Context& context) {
    return {center_x, context.visible_area.bottom - 37};
}

void PromotionHost::on_destroy() {
    // Others may share the module, so letting go of the pointer would not be enough to take it off
    // the screen.
    if (module_) module_->destroy();
}

}  // namespace dovrana
