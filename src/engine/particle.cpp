/*
 * Computes the flight and the look of a single particle. The constructor draws the random start
 * values once; after that `advance` moves position, rotation and age, while alpha and scale are
 * worked out anew from the age whenever asked. `spent` only reports the end and removes nothing.
 * Both paint methods go through `stamp`.
 */
#include "engine/particle.hpp"

#include "engine/painter.hpp"
#include "engine/random.hpp"

#include <cmath>

namespace dovrana {
namespace {

constexpr float full_pull = 400;  // units/s² at a weight of 1
constexpr float straight_up = -90;

float fan(Random& random, float width) {
    return random.real(-width / 2, width / 2);
}

/// Where a particle starts, seen from the emitter. On a ring it starts on the side it flies to, so
/// that a burst opens and no paths cross.
Vec2 birthplace(const ParticleType& type, float ahead, float side, Random& random) {
    if (type.emissionShape == ParticleType::ring) {
        // `side` runs from -0.5 to 0.5, so it covers the whole ring: 0.25 starts a quarter turn
        // from straight ahead.
        return direction(ahead + side * 360) * type.emissionRadius;
    }
    if (type.emissionShape != ParticleType::disc) return {};
    const Vec2 way = direction(random.real(0, 360));
    return way * random.real(0, type.emissionRadius);
}

/// The course of a particle's alpha or scale.
struct Envelope {
    float start, rise, most, delay, fall;

    float peak() const { return std::min(start + rise * delay, most); }
    float at(float age) const {
        // With start 0.2, rise 0.5, most 1, delay 1 and fall -0.35, the value climbs to 0.7 at one
        // second and is back at 0.35 at two. The result may go below zero, which callers must
        // expect.
        if (fall == 0 || age <= delay) return std::min(start + rise * age, most);
        return peak() + fall * (age - delay);
    }
};

}  // namespace

Particle::Particle(const ParticleType& type, Region picture, Vec2 origin, float heading, float side,
                   Random& random)
    : type_(&type),
      picture_(std::move(picture)),
      rotation_((type.useEmitterRotation ? heading : 0) + fan(random, type.rotationVariation)),
      first_alpha_(type.alphaStart + random.real(0, type.alphaVariation)),
      first_scale_(type.scaleStart + random.real(0, type.scaleVariation)) {
    const float ahead = straight_up + heading;
    const float speed = type.velocityStart + random.real(0, type.velocityVariation);
    position_ = origin + birthplace(type, ahead, side, random);
    velocity_ = direction(ahead + side * type.directionVariation) * speed;
}

float Particle::alpha() const {
    return Envelope{first_alpha_, type_->fadeInSpeed, std::min(type_->alphaMax, 1.0f),
                    to_seconds(type_->fadeOutDelay), type_->fadeOutSpeed}
        .at(age_);
}

float Particle::scale() const {
    Envelope course{first_scale_, type_->scaleInSpeed, type_->scaleMax,
                    to_seconds(type_->scaleOutDelay), type_->scaleOutSpeed};
    const float time_to_shrink = to_seconds(type_->lifeTime) - course.delay;
    if (course.fall < 0 && time_to_shrink > 0) {
        // Both speeds are negative, so `max` picks the gentler. With a peak of 1 and one second
        // left after the delay, -4 becomes -1 and the scale reaches zero just as the life time
        // ends.
        course.fall = std::max(course.fall, -course.peak() / time_to_shrink);
    }
    return course.at(age_);
}

void Particle::advance(float seconds) {
    // The root is taken of the size and the sign put back: weights of 0.25 and -0.25 pull with 200
    // and -200.
    const float pull = full_pull * std::copysign(std::sqrt(std::abs(type_->weight)), type_->weight);
    // The floor of zero keeps a long step from reversing the flight: a change of -0.7 over 2
    // seconds would give a factor of -0.4.
    velocity_ = velocity_ * std::max(0.0f, 1 + type_->velocityChange * seconds);
    velocity_.y += pull * seconds;
    position_ += velocity_ * seconds;
    rotation_ += type_->rotationChange * seconds;
    age_ += seconds;
}

void Particle::remap(const Transform& map) {
    // A velocity has no place, so the shift of the map is taken out by subtracting the mapped
    // origin.
    velocity_ = map(velocity_) - map(Vec2{});
    position_ = map(position_);
}

bool Particle::spent(const Transform& to_content, const Rect& screen) const {
    if (age_ >= to_seconds(type_->lifeTime)) return true;
    // Zero alpha counts only after the delay and with a falling speed; otherwise a particle that
    // fades in from nothing would end at birth.
    if (age_ > to_seconds(type_->fadeOutDelay) && type_->fadeOutSpeed < 0 && alpha() <= 0) {
        return true;
    }
    if (!type_->killOutsideScreen) return false;
    // The longer side as margin covers the picture at any rotation, as its half diagonal is
    // shorter.
    const Rect reach = screen.grown(std::max(type_->imageWidth, type_->imageHeight) * scale());
    const Vec2 here = to_content(position_);
    const Vec2 way = to_content(position_ + velocity_) - here;
    // Past an edge, a particle ends unless it is moving back towards the screen; one at rest there
    // ends too.
    return (here.x < reach.left && way.x <= 0) || (here.x > reach.right && way.x >= 0) ||
           (here.y < reach.top && way.y <= 0) || (here.y > reach.bottom && way.y >= 0);
}

void Particle::paint(Painter& painter, const Transform& to_content) const {
    stamp(painter, to_content, 1, type_->colorStart, type_->blendMode);
}

void Particle::paint_backing(Painter& painter, const Transform& to_content) const {
    const auto& backing = type_->backing;
    if (backing) stamp(painter, to_content, backing->scale, backing->color, Blend::normal);
}

void Particle::stamp(Painter& painter, const Transform& to_content, float growth, Color tint,
                     Blend blend) const {
    if (type_->drawArea && !type_->drawArea->contains(to_content(position_))) return;
    // Upward flight is -90 degrees and needs no turn; flight to the right, at 0, turns the picture
    // by 90.
    const float turn = type_->autoOrientation ? angle_between({}, velocity_) - straight_up : 0;
    // A scale that has fallen below zero would draw the picture mirrored, so it is held at zero.
    const float size = std::max(0.0f, scale()) * growth;
    const Painter::Scope scope(painter, Transform::of(position_, rotation_ + turn, {size, size}),
                               alpha());
    painter.quad(picture_, Rect::around({}, {type_->imageWidth, type_->imageHeight}),
                 {tint, blend});
}

}  // namespace dovrana
