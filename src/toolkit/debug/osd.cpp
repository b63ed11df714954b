#include "toolkit/debug/osd.hpp"

#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/text.hpp"

namespace dovrana {

void Osd::show(const FloatingLabel& label) {
    if (!pending_) return;
    const Handle<Group> parent = label.group ? *label.group : engine_.stage.root;
    for (int i = 0; i < label.cnt; ++i) {
        pending_->after(label.cnt_delay * i, [this, label, parent] {
            if (parent) start(label, *parent);
        });
    }
}

void Osd::destroy() {
    pending_.reset();
    for (const Handle<Node>& label : std::exchange(labels_, {})) {
        if (label) label->destroy();
    }
}

void Osd::init() {
    if (!pending_) pending_.emplace(engine_);
}

void Osd::start(const FloatingLabel& label, Group& parent) {
    const Vec2 place{label.x, label.y};
    Node& node = label.image.empty()
                     ? static_cast<Node&>(parent.new_text(
                           label.text, {label.font, label.size, label.color}, place))
                     : parent.new_image(label.image, {label.width, label.height}, place);
    std::erase_if(labels_, [](const Handle<Node>& known) { return !known; });
    labels_.emplace_back(node);

    node.visible = false;
    node.set_scale(0.01f);
    node.after(label.delay, [&node, label] {
        const Duration until_fade = label.scalein_time + label.fadeout_delay;
        node.visible = true;
        node.tween(node, {.scale = 1}, label.scalein_time);
        if (!label.fixed) {
            node.tween(node, {.y = node.y - label.distance}, until_fade + label.fadeout_time);
        }
        node.after(until_fade, [&node, time = label.fadeout_time] {
            node.tween(node, {.alpha = 0}, time).then([&node] { node.destroy(); });
        });
    });
}

}  // namespace dovrana
