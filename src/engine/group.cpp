/*
 * Keeps nodes in a tree where a group owns its children, listed from back to front. A node enters
 * through `add`, which ends in `settle`, or is moved by `insert_at`, which takes it from its old
 * parent with `release`. While its constructor runs no list holds it yet: a move then sets just
 * `parent_`, which `settle` reads afterwards.
 */
#include "engine/group.hpp"

#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"

#include <algorithm>

namespace dovrana {
namespace {

template <class T>
T& placed(T& node, Vec2 place) {
    node.move_to(place);
    return node;
}

}  // namespace

// Children are left only when a constructor has thrown. They go without their hooks, which might
// reach into the half-made parent.
Group::~Group() = default;

Group& Group::new_group(Vec2 place) {
    return placed(add<Group>(), place);
}

Image& Group::new_image(std::string path, Size size, Vec2 place) {
    return placed(add<Image>(std::move(path), size), place);
}

Rectangle& Group::new_rect(Size size, Color color, Vec2 place) {
    return placed(add<Rectangle>(size, color), place);
}

Text& Group::new_text(std::string text, const TextStyle& style, Vec2 place) {
    return placed(add<Text>(std::move(text), style), place + Vec2{0, engine().fonts.text_shift});
}

void Group::settle(std::unique_ptr<Node> made) {
    // Its constructor may have moved it elsewhere, or ended it or its parent.
    if (made->alive() && !made->parent_->alive()) made->destroy();
    // `parent_` may no longer be this group, if the constructor has moved the node with
    // `insert_at`. A dead node is kept in `never_shown_`, so that the reference `add` returns
    // still has a node behind it.
    auto& home = made->alive() ? made->parent_->children_ : never_shown_;
    home.push_back(std::move(made));
}

std::unique_ptr<Node> Group::release(Node& child) {
    const auto found = std::find_if(children_.begin(), children_.end(),
                                    [&](const auto& each) { return each.get() == &child; });
    if (found == children_.end()) return nullptr;  // it is still being constructed
    auto released = std::move(*found);
    children_.erase(found);
    return released;
}

void Group::insert_at(std::size_t index, Node& node) {
    if (node.destroying_ || !node.parent_) return;
    if (!alive()) return node.destroy();
    if (const auto* group = dynamic_cast<Group*>(&node); group && group->contains(*this)) {
        throw std::logic_error("a group cannot be put inside itself");
    }
    // The release comes before the index is limited, so the index counts the list without the
    // node: with A, B, C, `insert_at(2, A)` leaves B, C and then gives B, C, A. `insert` would
    // pass 3 here, which is cut to 2.
    auto moved = node.parent_->release(node);
    node.parent_ = this;
    if (!moved) return;
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(moved));
}

std::vector<Node*> Group::children() const {
    std::vector<Node*> nodes;
    nodes.reserve(children_.size());
    for (const auto& child : children_) nodes.push_back(child.get());
    return nodes;
}

bool Group::contains(const Node& node) const {
    return &node == this || (node.parent_ && contains(*node.parent_));
}

void Group::clear() {
    // The loop runs over a copy, which stays the same if a child's end changes `children_`. A
    // child that has meanwhile gone to another group is left there.
    for (Node* child : children()) {
        if (child->parent_ == this) child->destroy();
    }
}

std::size_t Group::count_nodes() const {
    std::size_t count = children_.size();
    for (const auto& child : children_) {
        if (const auto* group = dynamic_cast<const Group*>(child.get())) {
            count += group->count_nodes();
        }
    }
    return count;
}

void Group::look(float parent_alpha, std::vector<Sighting>& sightings) const {
    for (const auto& child : children_) {
        if (child->visible) child->look(parent_alpha * alpha, sightings);
    }
}

std::optional<Rect> Group::extent(const Transform& map) const {
    // A clipped group has its clip box as its extent even without children; an unclipped one with
    // nothing visible has none.
    if (clip) return map(Rect::around({}, *clip));
    std::optional<Rect> all;
    for (const auto& child : children_) {
        if (!child->visible) continue;
        if (const auto box = child->extent(map * child->transform())) {
            all = all ? all->united(*box) : *box;
        }
    }
    return all;
}

void Group::draw(Painter& painter) const {
    if (clip) painter.clip(Rect::around({}, *clip));
    for (const auto& child : children_) child->paint(painter);
}

void Group::hit_test(Vec2 point, std::vector<Node*>& hits) {
    if (clip && !Rect::around({}, *clip).contains(point)) return;
    // Backwards, so that the topmost child is asked first.
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        (*child)->collect_hits(point, hits);
    }
}

}  // namespace dovrana
