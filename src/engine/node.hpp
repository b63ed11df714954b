#pragma once

#include "engine/actor.hpp"
#include "engine/geometry.hpp"
#include "engine/signal.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dovrana {

class Group;
class Mask;
class Painter;

/// One thing on the screen, as tools and tests see it.
struct Sighting {
    enum class Kind { image, text, shape, attachment };

    Kind kind = Kind::image;
    std::string name;  // the path, the text, the shape's kind or the attachment's name
    std::string skin;  // of an attachment
    Vec2 position;     // content coordinates, like the bounds
    Rect bounds;
    float alpha = 1;  // with that of every parent
};

/// Anything in the display list. Nodes are made by `Group::add` and belong to their parent.
class Node : public Actor {
public:
    /// Anything fainter is neither drawn nor touched.
    static constexpr float least_alpha = 1.0f / 255;

    ~Node() override;

    float x = 0;
    float y = 0;
    float scale_x = 1;
    float scale_y = 1;
    float rotation = 0;
    float alpha = 1;
    Vec2 anchor{0.5f, 0.5f};  // the point of a leaf's box that lies at (x, y); groups have no box
    bool visible = true;
    bool hit_testable = false;  // takes touches even while it cannot be seen
    bool listening = true;      // while false, its touch listeners are passed over

    Signal<const Touch&> touched;

    Vec2 position() const { return {x, y}; }
    void move_to(Vec2 place);
    void set_scale(float scale = 1) { scale_x = scale_y = scale; }

    /// Null once destroyed.
    Group* parent() const { return parent_; }
    void to_front();
    void to_back();

    /// Takes the node and all it holds off the screen and ends their tasks, at once. Safe at any
    /// time and any number of times: the memory goes at the end of the frame.
    void destroy();

    /// From the node's own coordinates to its parent's, and to the content's.
    Transform transform() const { return Transform::of({x, y}, rotation, {scale_x, scale_y}); }
    Transform content_transform() const;
    Vec2 to_content(Vec2 local = {}) const { return content_transform()(local); }
    Vec2 to_local(Vec2 content) const;

    /// The upright box around what the node shows, in content coordinates and in its parent's.
    Rect bounds() const;
    Rect bounds_in_parent() const;

    /// Shows the node only through a picture, centred on `offset` in the node's own coordinates,
    /// whose grey value is the opacity.
    void set_mask(const std::string& path, Vec2 offset = {});
    void clear_mask() { mask_.reset(); }

    /// The holder of the focus gets every touch, wherever it falls, and no other node does.
    void take_focus();
    void release_focus();  // only if this node holds it
    bool has_focus() const;

    /// Hands the node's listeners a touch at its centre. Whether one consumed it.
    bool send_touch(TouchPhase phase);

    /// "began" and then "ended", as from a finger.
    void tap();

    /// Draws the node with the painter in its parent's coordinates.
    virtual void paint(Painter& painter) const;

    /// Adds the leaves under a point of the parent's coordinates, the foremost first.
    void collect_hits(Vec2 point, std::vector<Node*>& hits);

    /// Adds what the node shows, back to front.
    virtual void look(float parent_alpha, std::vector<Sighting>& sightings) const;

    /// The box around what the node shows once its own coordinates are mapped by `map`.
    virtual std::optional<Rect> extent(const Transform& map) const;

protected:
    explicit Node(Group& parent);
    explicit Node(Engine& engine);  // a root

    /// Runs once, first thing in `destroy`, while the node and its children are still whole.
    virtual void on_destroy() {}

    /// For a constructor that cannot load what it was to show. The node is dead and in no list, but
    /// a reference to it stays good as long as its parent: nobody needs to check.
    void abandon();

    // Both work in the node's own coordinates.
    virtual void draw(Painter& painter) const = 0;
    virtual void hit_test(Vec2 point, std::vector<Node*>& hits);

private:
    friend class Group;
    friend class Tweens;

    virtual void destroy_children() {}

    Group* parent_ = nullptr;
    std::shared_ptr<const Mask> mask_;
    TweenClaims tween_claims_{};
    bool destroying_ = false;
};

}  // namespace dovrana
