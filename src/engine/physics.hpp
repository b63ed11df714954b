#pragma once

#include "engine/node.hpp"

#include <memory>

namespace dovrana {

enum class CollisionPhase { began, ended };

struct Collision {
    CollisionPhase phase;
    Node& other;
};

struct BodyOptions {
    bool dynamic = false;  // falls and is pushed; a static body moves only when its node is moved
    float friction = 0.3f;
    float bounce = 0.2f;
    bool sensor = false;  // reports what touches it, and stops nothing
};

/// What the game holds of a node's body. It ends with the node: keep it in a `Handle`.
class Body : public Owner {
public:
    /// Delivered after the step, so a listener may do anything. Nothing is reported of a node that
    /// has been destroyed.
    Signal<const Collision&> collided;

    /// In units a second.
    virtual Vec2 velocity() const = 0;
    virtual void set_velocity(Vec2 velocity) = 0;

protected:
    explicit Body(Supervisor& supervisor) : collided(supervisor, "a collision listener") {}
};

/// The one world of bodies, with gravity down the screen.
///
/// A body is centred on its node's x and y, whatever the parent, so nodes that are to meet need
/// parents that share their coordinates. Moving the node moves the body, and a dynamic body moves
/// the node. Bodies stay upright: the node's rotation and scale are only its look.
class Physics {
public:
    static constexpr float units_per_metre = 30;
    static constexpr float gravity = 9.8f;  // m/s²

    Physics();
    ~Physics();

    /// Starts the world, or resumes it.
    void start();
    void pause() { running_ = false; }
    bool running() const { return running_; }

    // Both throw before the first `start`.
    Body& add_circle(Node& node, float radius, const BodyOptions& options = {});
    Body& add_rectangle(Node& node, Size size, const BodyOptions& options = {});

    std::size_t body_count() const;

    /// Takes the steps of 1/60 s that have fallen due.
    void update(Duration elapsed);

private:
    class World;

    World& world();

    std::unique_ptr<World> world_;
    Duration owed_{};
    bool running_ = false;
};

}  // namespace dovrana
