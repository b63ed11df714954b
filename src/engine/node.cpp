/*
 * Handles a node's life, coordinates, focus and touches. Painting and hit testing both come down
 * from the parent: each applies the node's own transform and mask, then hands over to the virtual
 * `draw` or `hit_test`. `destroy` takes the node apart in a fixed order and leaves its memory to
 * the stage.
 */
#include "engine/node.hpp"

#include "engine/engine.hpp"
#include "engine/mask.hpp"

namespace dovrana {

Node::Node(Engine& engine) : Actor(engine), touched(engine.supervisor, "a touch listener") {}

Node::Node(Group& parent) : Node(parent.engine()) {
    parent_ = &parent;
}

Node::~Node() = default;

void Node::move_to(Vec2 place) {
    x = place.x;
    y = place.y;
}

void Node::to_front() {
    if (parent_) parent_->insert(*this);
}

void Node::to_back() {
    if (parent_) parent_->insert_at(0, *this);
}

void Node::destroy() {
    // The flag is set before `on_destroy` runs, so a tear-down that calls `destroy` again returns
    // here.
    if (destroying_) return;
    destroying_ = true;
    engine().supervisor.guard("a tear-down", [this] { on_destroy(); });
    retire();
    touched.disconnect_all();
    destroy_children();
    // The parent gives up the node and the stage keeps it until the frame ends, so members can
    // still be used after this.
    if (parent_) engine().stage.bury(parent_->release(*this));
    parent_ = nullptr;
}

void Node::abandon() {
    // Makes a later `destroy` a no-op. Nothing is released from the parent, as the node is not in
    // its list yet.
    destroying_ = true;
    retire();
    touched.disconnect_all();
    destroy_children();
    parent_ = nullptr;
}

Transform Node::content_transform() const {
    return parent_ ? parent_->content_transform() * transform() : transform();
}

Vec2 Node::to_local(Vec2 content) const {
    const auto inverse = content_transform().inverse();
    // A node scaled to zero has no inverse; the answer is then the origin.
    return inverse ? (*inverse)(content) : Vec2{};
}

Rect Node::bounds() const {
    // Without a box, as for a plain node, this is an empty rectangle at the node's place.
    return extent(content_transform()).value_or(Rect::at(to_content(), {}));
}

Rect Node::bounds_in_parent() const {
    return extent(transform()).value_or(Rect::at(position(), {}));
}

void Node::set_mask(const std::string& path, Vec2 offset) {
    auto decoded = engine().pictures.pixels(path);
    // A picture that cannot be decoded removes any earlier mask, so the node shows whole.
    mask_ = decoded ? std::make_shared<Mask>(std::move(*decoded), offset) : nullptr;
}

void Node::take_focus() {
    if (alive()) engine().stage.set_focus(this);
}

void Node::release_focus() {
    if (has_focus()) engine().stage.set_focus(nullptr);
}

bool Node::has_focus() const {
    return engine().stage.focus() == this;
}

bool Node::send_touch(TouchPhase phase) {
    return alive() && listening && touched.emit({phase, bounds().center(), engine().clock.now()});
}

void Node::tap() {
    send_touch(TouchPhase::began);
    send_touch(TouchPhase::ended);
}

void Node::paint(Painter& painter) const {
    // Tests the node's own alpha, not its product with the parents'.
    if (!alive() || !visible || alpha < least_alpha) return;
    const Painter::Scope scope(painter, transform(), alpha);
    if (mask_) painter.mask(mask_->texture(), mask_->area());
    draw(painter);
}

void Node::collect_hits(Vec2 point, std::vector<Node*>& hits) {
    if (!hit_testable && (!visible || alpha < least_alpha)) return;
    const auto inverse = transform().inverse();
    if (!inverse) return;
    const Vec2 local = (*inverse)(point);
    if (!mask_ || mask_->shows(local)) hit_test(local, hits);
}

void Node::hit_test(Vec2 point, std::vector<Node*>& hits) {
    const auto box = extent({});
    if (box && box->contains(point)) hits.push_back(this);
}

void Node::look(float, std::vector<Sighting>&) const {}

std::optional<Rect> Node::extent(const Transform&) const {
    return std::nullopt;
}

}  // namespace dovrana
