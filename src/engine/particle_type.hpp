#pragma once

#include "engine/clock.hpp"
#include "engine/color.hpp"
#include "engine/geometry.hpp"
#include "platform/renderer.hpp"

#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace dovrana {

/// How particles of one kind are born, move and look.
///
/// Lengths are units of the emitter's parent, angles are degrees, and speeds are per second. The
/// variation of an angle is the whole width of a fan around it. Any other variation adds a random
/// part of itself to the start value, so -10 with a variation of -50 lies between -10 and -60.
struct ParticleType {
    // The codes of `emissionShape`.
    static constexpr int point = 0;
    static constexpr int ring = 2;
    static constexpr int disc = 3;  // densest at its centre

    std::vector<std::string> imagePath;  // each particle picks one
    float imageWidth = 32;
    float imageHeight = 32;

    float velocityStart = 0;  // a negative one goes against the emitter's direction
    float velocityVariation = 0;
    float velocityChange = 0;  // relative: at -0.7 the speed halves in about a second
    float directionVariation = 0;

    /// A pull down the parent's y axis of 400 units/s² times the square root of this, so that
    /// confetti at 0.001 still falls and a coin at 0.5 does not plummet. A negative one lifts.
    float weight = 0;

    bool autoOrientation = false;     // the picture's top points the way it flies
    bool useEmitterRotation = false;  // the picture starts turned as the emitter is
    float rotationVariation = 0;
    float rotationChange = 0;

    // Alpha and scale rise up to their maximum until the delay is over, and then fall. With no
    // speed to fall at they rise on. A particle that has faded away ends.
    float alphaStart = 1;
    float alphaVariation = 0;
    float alphaMax = 1;
    float fadeInSpeed = 0;
    float fadeOutSpeed = 0;  // negative
    Duration fadeOutDelay{};

    float scaleStart = 1;
    float scaleVariation = 0;
    float scaleMax = std::numeric_limits<float>::max();
    float scaleInSpeed = 0;
    float scaleOutSpeed = 0;  // negative; slowed where it would cut the life time short
    Duration scaleOutDelay{};

    int emissionShape = point;
    float emissionRadius = 0;

    Duration lifeTime = 2s;
    bool killOutsideScreen = false;  // spares those on their way in

    Blend blendMode = Blend::normal;
    Color colorStart;              // a tint, kept for life
    std::optional<Rect> drawArea;  // content coordinates; a particle centred outside is not drawn

    /// A tinted, larger copy of the picture, laid normally under all of an emitter's particles.
    /// Light that is added to a pale ground only turns it white; on this it keeps its colour.
    struct Backing {
        Color color;
        float scale = 1;
    };
    std::optional<Backing> backing;
};

}  // namespace dovrana
