#pragma once

#include "engine/color.hpp"
#include "engine/node.hpp"

namespace dovrana {

class Image;
class Rectangle;
class Text;
struct TextStyle;

/// Nodes that move, turn and fade together. Later children are drawn over earlier ones.
class Group : public Node {
public:
    explicit Group(Group& parent) : Node(parent) {}
    explicit Group(Engine& engine) : Node(engine) {}
    ~Group() override;

    /// Makes the group a container: it shows, and takes touches, only in this box around its
    /// origin.
    std::optional<Size> clip;

    /// Makes a node, on top of the other children, from `T(*this, args...)`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto made = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& node = *made;
        settle(std::move(made));
        return node;
    }

    // Short ways to `add` the commonest nodes.
    Group& new_group(Vec2 place = {});
    Image& new_image(std::string path, Size size, Vec2 place = {});
    Rectangle& new_rect(Size size, Color color, Vec2 place = {});
    Text& new_text(std::string text, const TextStyle& style, Vec2 place = {});

    /// Takes a node from wherever it is and puts it on top. It keeps its coordinates.
    void insert(Node& node) { insert_at(children_.size(), node); }
    void insert_at(std::size_t index, Node& node);

    /// Back to front, as they are now.
    std::vector<Node*> children() const;

    /// Whether the node is this group or lies anywhere inside it.
    bool contains(const Node& node) const;

    /// Destroys every child.
    void clear();

    /// The nodes inside this group, at any depth.
    std::size_t count_nodes() const;

    void look(float parent_alpha, std::vector<Sighting>& sightings) const override;
    std::optional<Rect> extent(const Transform& map) const override;

protected:
    void draw(Painter& painter) const override;
    void hit_test(Vec2 point, std::vector<Node*>& hits) override;

private:
    friend class Node;

    void settle(std::unique_ptr<Node> made);
    std::unique_ptr<Node> release(Node& child);
    void destroy_children() override { clear(); }

    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Node>> never_shown_;  // dead from birth: see `Node::abandon`
};

}  // namespace dovrana
