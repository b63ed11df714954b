#pragma once

#include "engine/group.hpp"

#include <string>

namespace dovrana {

class Context;

struct PolygonPicker {
    Handle<Group> group;  // whose coordinates the points are in; empty: the content's
    Color color = colors::red;
    bool terminal = false;  // the points are printed
    std::string filename;   // and saved, with ".json" added, unless this is empty
};

/// Helps a developer to place things. Each tool lasts until the node that it gives is destroyed.
class LayoutTools {
public:
    explicit LayoutTools(Context& context) : context_(context) {}

    /// Numbered lines over the visible area, red at the content area's edges and centre.
    Node& grid(float dx = 20, float dy = 20);
    Node& safe_frame();

    /// Lets a node be dragged, and tells its position plus `dx` and `dy`. In debug builds only.
    void show_coords(Node& object, float dx = 0, float dy = 0, const std::string& id = "nil");

    /// Adds a point to a line wherever a touch that nothing else has taken lifts.
    Node& create_polygon(const PolygonPicker& params = {});

private:
    void show_readout(const std::string& id, Vec2 position);

    Context& context_;
    Handle<Group> readout_;
};

}  // namespace dovrana
