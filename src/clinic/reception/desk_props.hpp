#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana {

/// A thing on the desk that wobbles and sounds when it is touched.
class DeskProp : public GameObject {
public:
    struct Spec {
        std::string_view key;
        std::string_view image;
        std::string_view shadow;  // may be empty
        Size size;
        float edge;  // what `offset` counts from on the screen's bottom: 0 left, 1 right
        Vec2 offset;
        std::string_view sound;
        bool rings = false;  // it shakes, and does not bounce
        Vec2 anchor{0.5f, 0.5f};
    };

    DeskProp(Group& parent, Context& context, const Spec& spec);

    /// Squashes its pictures and lets them spring back.
    void bounce();

private:
    void ring();

    Group& back_;
    Group& front_;
};

/// Puts all five on the desk, as items of `owner`.
void add_desk_props(GameObject& owner, Group& layer);

/// The squash and spring of a layer, under one of its owner's tween names.
void squash(Actor& owner, std::string name, Group& layer);

}  // namespace dovrana
