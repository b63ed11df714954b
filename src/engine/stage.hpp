#pragma once

#include "engine/group.hpp"

namespace dovrana {

/// The top of the display list, and the way of a finger into it.
class Stage {
public:
    explicit Stage(Engine& engine);

    Group root;     // the game: the scenes lowest, then whatever is added
    Group overlay;  // the engine's own, above everything: alerts

    /// Touches that no node consumed.
    Signal<const Touch&> touched;

    Node* focus() const { return focus_.get(); }
    void set_focus(Node* node) { focus_ = node ? Handle<Node>(*node) : Handle<Node>(); }

    /// Follows the first finger down, and no other until it lifts.
    void on_finger(const FingerEvent& event);

    /// While blocked the game gets no touch, nor later the rest of one that was under way: for the
    /// holder of the focus that one is cancelled.
    void set_blocked(bool blocked);

    /// Cancels the touch under way, if there is one.
    void cancel_touch();

    /// What the game shows, back to front.
    std::vector<Sighting> look() const;

    /// Keeps a destroyed node's memory until `free_the_dead`, as callers may still be inside it.
    void bury(std::unique_ptr<Node> node);
    void free_the_dead();

private:
    /// A touch belongs to one side from its start to its end.
    enum class Route { game, overlay, nowhere };

    struct Finger {
        std::int64_t id = 0;
        Route route = Route::game;
        Vec2 position;
    };

    Route route_for(Vec2 position);
    void deliver(Route route, TouchPhase phase, Vec2 position);
    static bool offer(Group& top, const Touch& touch);

    Engine& engine_;
    Handle<Node> focus_;
    std::optional<Finger> finger_;
    bool blocked_ = false;
    std::vector<std::unique_ptr<Node>> dead_;
};

}  // namespace dovrana
