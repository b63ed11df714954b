/*
 * Builds image buttons and aligned labels. A touch that begins on a button takes the focus, and
 * later phases count while the button holds it, swapping the two faces as the finger leaves and
 * returns. Press and release are reported to onEvent or else to onPress and onRelease, whose
 * answers are passed on as the touch's result.
 */
#include "toolkit/widgets/ui.hpp"

#include "engine/engine.hpp"
#include "engine/image.hpp"

namespace dovrana::ui {
namespace {

class ImageButton : public Group {
public:
    ImageButton(Group& parent, ButtonParams params) : Group(parent), params_(std::move(params)) {
        move_to({params_.x, params_.y});
        face_ = new_image(params_.defaultSrc, {params_.defaultX, params_.defaultY});
        if (!params_.overSrc.empty()) {
            pressed_face_ = new_image(params_.overSrc, {params_.overX, params_.overY});
        }
        show_pressed(false);
        if (!params_.text.empty()) add_label();
        touched.connect(*this, [this](const Touch& touch) { return follow(touch); });
    }

private:
    void add_label() {
        // Laid out at twice the size and scaled by half: size 20 is set at 40 and shown at 20.
        const auto add_copy = [this](Color color, Vec2 shift) {
            new_text(params_.text, {params_.font, params_.size * 2, color},
                     shift + Vec2{0, params_.offset})
                .set_scale(0.5f);
        };
        add_copy(colors::black, {3, 2});
        // One unit to each side and corner; with the shadow and the coloured copy this makes ten
        // texts, or two if the outline is not needed.
        constexpr Vec2 around[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                                   {1, 0},   {-1, 1}, {0, 1},  {1, 1}};
        for (const Vec2 shift : around) {
            if (!params_.outline) add_copy(colors::black, shift);
        }
        add_copy(params_.textColor, {});
    }

    void show_pressed(bool pressed) {
        // Without a pressed face the default one must stay visible during a press.
        if (!face_ || !pressed_face_) return;
        pressed_face_->visible = pressed;
        face_->visible = !pressed;
    }

    bool follow(const Touch& touch) {
        if (touch.began()) take_focus();
        // A finger that slid in from elsewhere never took the focus; its touch is consumed without
        // effect.
        if (!has_focus()) return true;
        const bool inside = bounds().contains(touch.position);
        show_pressed(inside && !touch.released());
        if (touch.released()) release_focus();

        if (touch.began()) {
            if (params_.onEvent) return params_.onEvent({ButtonEvent::Phase::press, params_.id});
            return !params_.onPress || params_.onPress(touch);
        }
        // Moves, and a finger lifted outside, are consumed without a callback.
        if (touch.phase != TouchPhase::ended || !inside) return true;
        if (params_.onEvent) return params_.onEvent({ButtonEvent::Phase::release, params_.id});
        if (!params_.onRelease) return true;
        // The onEvent path has returned by now, so multiClick has no bearing on it.
        listening = params_.multiClick;
        return params_.onRelease(touch);
    }

    ButtonParams params_;
    Handle<Image> face_, pressed_face_;
};

}  // namespace

Group* newButton(Group& parent, const ButtonParams& params) {
    return params.defaultSrc.empty() ? nullptr : &parent.add<ImageButton>(params);
}

Label::Label(Group& parent, const LabelParams& params)
    : Text(parent, params.text, {params.font, params.size, params.textColor}) {
    // The anchor holds the alignment, so a new text is aligned as the first was.
    const float across = static_cast<float>(params.align) / 2;
    // One fraction places both the text's anchor and the point in the box: an align of value 1
    // gives 0.5, middle on middle.
    anchor = {across, 0};
    move_to(params.bounds.point(across, 0) + Vec2{0, engine().fonts.text_shift});
}

Label& newLabel(Group& parent, const LabelParams& params) {
    return parent.add<Label>(params);
}

}  // namespace dovrana::ui
