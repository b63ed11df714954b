/*
 * Runs a Box2D world in fixed steps of 1/60 s and keeps bodies and nodes in the same place. Each
 * step first carries moved nodes over to their bodies, then lets Box2D work, then moves the nodes
 * of dynamic bodies, and last delivers the contacts noted meanwhile. A body is owned jointly by
 * its node and by the world's list, so it can outlast the node until the next sweep of that list.
 * `start` creates the world and has to come before any body is added.
 */
#include "engine/physics.hpp"

#include "engine/engine.hpp"

#include <box2d/box2d.h>

#include <utility>

namespace dovrana {
namespace {

constexpr Duration step_time = Duration(1s) / 60;
constexpr int velocity_iterations = 8;
constexpr int position_iterations = 3;

// With 30 units to a metre, 60 units become 2 m. Whatever goes to Box2D passes through here, and
// `to_units` is the way back.
b2Vec2 to_metres(Vec2 units) {
    return {units.x / Physics::units_per_metre, units.y / Physics::units_per_metre};
}

Vec2 to_units(b2Vec2 metres) {
    return Vec2{metres.x, metres.y} * Physics::units_per_metre;
}

/// A Box2D body tied to a node, as one of the node's tasks.
class BoundBody final : public Body, public Task {
public:
    BoundBody(b2World& world, Node& node, const b2Shape& shape, const BodyOptions& options)
        : Body(node.engine().supervisor), node_(node), place_(node.position()) {
        b2BodyDef definition;
        definition.type = options.dynamic ? b2_dynamicBody : b2_staticBody;
        definition.position = to_metres(place_);
        definition.fixedRotation = true;
        // Stored and read back in `of` as the same type. With two base classes, a pointer to one
        // of them could be another address, so both ends must change together.
        definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
        body_ = world.CreateBody(&definition);

        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.density = 1;
        fixture.friction = options.friction;
        fixture.restitution = options.bounce;
        fixture.isSensor = options.sensor;
        // Box2D copies the shape, so the caller's may be a local variable.
        body_->CreateFixture(&fixture);
    }

    ~BoundBody() override { body_->GetWorld()->DestroyBody(body_); }

    static BoundBody& of(b2Fixture* fixture) {
        // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps its user data as an integer
        return *reinterpret_cast<BoundBody*>(fixture->GetBody()->GetUserData().pointer);
    }

    Vec2 velocity() const override { return to_units(body_->GetLinearVelocity()); }
    void set_velocity(Vec2 velocity) override { body_->SetLinearVelocity(to_metres(velocity)); }

    void follow_node() {
        // After `lead_node` the two agree exactly, so a difference means that something else has
        // moved the node. The body then jumps there and keeps its velocity.
        if (node_.position() == place_) return;
        place_ = node_.position();
        body_->SetTransform(to_metres(place_), 0);
    }

    void lead_node() {
        // A static body does not move by itself, and sending its place through metres and back
        // could shift the node by a rounding error.
        if (body_->GetType() != b2_dynamicBody) return;
        place_ = to_units(body_->GetPosition());
        node_.move_to(place_);
    }

    void tell(CollisionPhase phase, const BoundBody& other) {
        // Tested at delivery, since an earlier listener of the same step may have destroyed either
        // node, and `node_` must not be touched after that.
        if (alive() && other.alive()) collided.emit({phase, other.node_});
    }

private:
    void on_end() override {
        retire();
        // The world's list may hold this object a while longer, so the listeners are let go here
        // and not left to the destructor.
        collided.disconnect_all();
    }

    Node& node_;  // good while this body is alive
    Vec2 place_;  // where the two last agreed
    b2Body* body_;
};

}  // namespace

class Physics::World final : private b2ContactListener {
public:
    World() {
        // A sleeper would not notice a static body that is moved into it or from under it.
        world_.SetAllowSleeping(false);
        world_.SetContactListener(this);
    }

    // The bodies are released after this, and Box2D would report their ended contacts to a
    // listener that is half destroyed.
    ~World() override { world_.SetContactListener(nullptr); }

    Body& add(Node& node, const b2Shape& shape, const BodyOptions& options) {
        const auto body = std::make_shared<BoundBody>(world_, node, shape, options);
        bodies_.push_back(body);
        node.adopt(body);
        return *body;
    }

    std::size_t count() const {
        // The dead stay listed until the next sweep, so the size of the list could be too high.
        return static_cast<std::size_t>(std::count_if(
            bodies_.begin(), bodies_.end(), [](const auto& body) { return body->alive(); }));
    }

    void remove_the_dead() {
        std::erase_if(bodies_, [](const auto& body) { return !body->alive(); });
    }

    void step() {
        // `follow_node` reads the node, which is good only while the body is alive. Listeners of
        // the step before may have destroyed some, so this is done for each step and not once a
        // frame.
        remove_the_dead();
        for (const auto& body : bodies_) body->follow_node();
        world_.Step(to_seconds(step_time), velocity_iterations, position_iterations);
        for (const auto& body : bodies_) body->lead_node();
        // The list is taken out first, so it is empty for the next step whatever the listeners do.
        // The plain pointers in it hold because `bodies_` keeps even dead bodies until the next
        // sweep.
        for (const auto& [phase, first, second] : std::exchange(contacts_, {})) {
            first->tell(phase, *second);
            second->tell(phase, *first);
        }
    }

private:
    struct Contact {
        CollisionPhase phase;
        BoundBody* first;
        BoundBody* second;
    };

    void BeginContact(b2Contact* contact) override { note(CollisionPhase::began, *contact); }
    void EndContact(b2Contact* contact) override { note(CollisionPhase::ended, *contact); }

    void note(CollisionPhase phase, b2Contact& contact) {
        if (!world_.IsLocked()) return;  // outside a step: one of the two is being removed
        contacts_.push_back(
            {phase, &BoundBody::of(contact.GetFixtureA()), &BoundBody::of(contact.GetFixtureB())});
    }

    b2World world_{{0, gravity}};
    std::vector<std::shared_ptr<BoundBody>> bodies_;
    std::vector<Contact> contacts_;
};

Physics::Physics() = default;

Physics::~Physics() = default;

void Physics::start() {
    if (!world_) world_ = std::make_unique<World>();
    running_ = true;
}

Body& Physics::add_circle(Node& node, float radius, const BodyOptions& options) {
    // Box2D takes metres, so a radius of 15 becomes 0.5. The lower limit keeps a radius of zero
    // from making a shape without area.
    b2CircleShape circle;
    circle.m_radius = std::max(radius / units_per_metre, b2_linearSlop);
    return world().add(node, circle, options);
}

Body& Physics::add_rectangle(Node& node, Size size, const BodyOptions& options) {
    // `SetAsBox` wants half the sides: 60 by 30 units become 1 by 0.5 m.
    const b2Vec2 half = to_metres({size.width / 2, size.height / 2});
    b2PolygonShape box;
    box.SetAsBox(std::max(half.x, b2_linearSlop), std::max(half.y, b2_linearSlop));
    return world().add(node, box, options);
}

std::size_t Physics::body_count() const {
    return world_ ? world_->count() : 0;
}

void Physics::update(Duration elapsed) {
    if (!world_) return;
    // To the nearest step, so that frames a little over or under 1/60 s take one each.
    if (running_) owed_ += elapsed;
    // What is owed may fall to half a step below zero. Frames of 0.9 and 1.1 steps take one each:
    // 0.9 leaves -0.1, and adding 1.1 leaves 0 after the second. A frame of 0.4 takes none and is
    // carried over. `running_` is tested each time because a listener may pause the world between
    // two steps.
    for (; running_ && owed_ > step_time / 2; owed_ -= step_time) world_->step();
    // Done while paused too, so that the bodies of destroyed nodes do not pile up.
    world_->remove_the_dead();
}

Physics::World& Physics::world() {
    if (!world_) throw std::logic_error("a body is added before physics has been started");
    return *world_;
}

}  // namespace dovrana
