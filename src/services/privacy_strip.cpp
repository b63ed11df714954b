/*
 * Builds the whole strip in the constructor: the band, the close button and the lines, placed
 * around the strip's centre, then fades it in. The button and the optional timer both end in
 * close(), which fades out and destroys the strip. The ad banner is hidden on creation and comes
 * back in on_destroy(), so the two calls must stay paired.
 */
#include "services/privacy_strip.hpp"

namespace dovrana {
namespace {

constexpr TextStyle text_style{.font = system_font_bold, .size = 10};
constexpr float line_pitch = 13;
constexpr float padding = 10;
constexpr float text_margins = 30;
constexpr Size button_size{25, 25};
constexpr float button_inset = 13;
constexpr Duration fade_time = 50ms;

}  // namespace

PrivacyStrip::PrivacyStrip(Group& parent, Context& context, Params params)
    : GameObject(parent, context), params_(std::move(params)) {
    create();
}

void PrivacyStrip::create() {
    context().lib_ads->hide_banner();

    const Rect& area = visible_area();
    // Three lines give a height of 3 * 13 + 10 = 49.
    const Size size{area.width(), static_cast<float>(params_.lines.size()) * line_pitch + padding};
    const float lowest = area.height() - size.height;  // keeps the close button within reach
    move_to({center_x, area.top + std::clamp(params_.y_offset, 0.0f, lowest) + size.height / 2});

    on_touch(items.keep("bg", new_rect(size, colors::black.faded(0.6f))),
             [this](const Touch& touch) {
                 // The close button sets clicked_ when its touch begins, so the end of that same
                 // touch cannot open the policy as well.
                 if (touch.phase == TouchPhase::ended && !clicked_) params_.tapped();
             });
    Image& button = new_image("images/gdpr_notice/cancel.png", button_size,
                              {size.width / 2 - button_inset, button_inset - size.height / 2});
    on_touch(items.keep("close_button", button), [this](const Touch& touch) {
        if (touch.began() && !std::exchange(clicked_, true)) close();
    });
    add_lines(size);

    alpha = 0;
    tween(main_transition, *this, {.alpha = 1}, fade_time, easing::in_sine).then(params_.shown);
    if (params_.close_time > 0ms) after(params_.close_time, [this] { close(); });
}

void PrivacyStrip::add_lines(Size size) {
    const auto count = static_cast<float>(params_.lines.size());
    // A single line makes a strip 23 high, so 3 is added to the padding and the line lands at (13
    // - 13) / 2 = 0, the exact centre. From two lines on nothing is added: two lines lie at -8 and
    // 5.
    const float offset = padding + std::max(2 * line_pitch - size.height, 0.0f);
    float line_y = (offset - count * line_pitch) / 2;

    const float room = size.width - text_margins;
    // Starting from the room itself keeps the scale at 1 or below, so short texts are not
    // enlarged. With room for 450 and a widest line of 600, all lines shrink to 0.75 and keep one
    // common size, which is why scaling waits for a second loop.
    float widest = room;
    std::vector<Text*> texts;
    for (const std::string& line : params_.lines) {
        texts.push_back(&new_text(line, text_style, {0, line_y}));
        items.keep("text_" + std::to_string(texts.size()), *texts.back());
        widest = std::max(widest, texts.back()->width);
        line_y += line_pitch;
    }
    for (Text* text : texts) text->set_scale(room / widest);
}

void PrivacyStrip::close() {
    // A fade-in may still be running and would work against this fade on the same alpha.
    cancel_transition();
    tween(main_transition, *this, {.alpha = 0}, fade_time, easing::out_sine).then([this] {
        destroy();
    });
}

void PrivacyStrip::on_destroy() {
    context().lib_ads->show_banner();
    params_.gone();
}

}  // namespace dovrana
