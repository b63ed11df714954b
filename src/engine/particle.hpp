#pragma once

#include "engine/particle_type.hpp"
#include "engine/picture.hpp"

namespace dovrana {

class Painter;
class Random;

/// One live particle, in the coordinates of its emitter's parent. Its type must outlive it.
class Particle {
public:
    /// `heading` is the emitter's rotation, and `side` the place in the fan of directions, from
    /// -0.5 to 0.5.
    Particle(const ParticleType& type, Region picture, Vec2 origin, float heading, float side,
             Random& random);

    const ParticleType& type() const { return *type_; }
    Vec2 position() const { return position_; }
    float alpha() const;
    float scale() const;

    void advance(float seconds);

    /// Takes it into other coordinates.
    void remap(const Transform& map);

    /// Whether it has lived out its time, faded away, or left the screen for good.
    bool spent(const Transform& to_content, const Rect& screen) const;

    void paint(Painter& painter, const Transform& to_content) const;
    void paint_backing(Painter& painter, const Transform& to_content) const;

private:
    void stamp(Painter& painter, const Transform& to_content, float growth, Color tint,
               Blend blend) const;

    const ParticleType* type_;
    Region picture_;
    Vec2 position_;
    Vec2 velocity_;
    float rotation_;
    float first_alpha_;
    float first_scale_;
    float age_ = 0;  // seconds
};

}  // namespace dovrana
