/*
 * Builds a switch with two faces and flips it on touch. The constructor makes both faces, applies
 * the starting state without firing, and hooks the touch handler to the toggle itself or to clear
 * rectangles over its letters. Each touch that flips it goes through setState, which swaps the
 * visible face before the callback runs, so the callback already sees the new state.
 */
#include "toolkit/widgets/toggle.hpp"

#include "engine/image.hpp"
#include "engine/shapes.hpp"

namespace dovrana {

Toggle::Toggle(Group& parent, const std::optional<Params>& params) : Group(parent) {
    if (!params) throw std::invalid_argument("You must supply parameters to make a new Toggle");
    const Face on{params->on, params->onWidth, params->onHeight, params->onText,
                  params->textColorOn};
    const Face off{params->off, params->offWidth, params->offHeight, params->offText,
                   params->textColorOff.value_or(params->textColorOn)};
    on_ = add_face(on, *params);
    off_ = add_face(off, *params);
    callback_ = params->callback;
    setState(params->state);

    Node* area = this;
    // The on face alone decides: if it is an image, the toggle itself takes the touches even when
    // the off face is text.
    if (on.is_text()) {
        // A text's box is too narrow for a finger, and much higher than its letters.
        Group& boxes = new_group();
        // Both texts get a rectangle, whichever is visible; a face of 40 by 50 gets one of 50 by
        // 30.
        for (const Handle<Leaf>& face : {on_, off_}) {
            if (!face) continue;
            boxes.new_rect({face->width * 1.25f, face->height * 0.6f}, colors::clear,
                           face->bounds_in_parent().center());
        }
        // Down by a fifth of their joint height: 6 for 30.
        boxes.y = 0.2f * boxes.bounds_in_parent().height();
        area = &boxes;
    }
    area->touched.connect(*this, [this](const Touch& touch) {
        if (enabled_ && touch.began()) setState(!state_, true);
        return enabled_;
    });
}

void Toggle::setState(bool state, bool fire) {
    state_ = state;
    if (on_) on_->visible = state;
    if (off_) off_->visible = !state;
    if (fire && callback_) callback_(*this);
}

Leaf& Toggle::add_face(const Face& face, const Params& params) {
    Leaf& leaf = face.is_text()
                     ? static_cast<Leaf&>(add<Text>(
                           face.text, TextStyle{params.font, params.textSize, face.text_color}))
                     : add<Image>(face.image, face.width && face.height
                                                  ? std::optional(Size{*face.width, *face.height})
                                                  : std::nullopt);
    set_reference_point(leaf, params.referencePoint);
    return leaf;
}

}  // namespace dovrana
