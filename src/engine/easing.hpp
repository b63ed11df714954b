#pragma once

#include <string_view>

namespace dovrana {

/// Maps the part of a tween's time that has passed to the part of its way that it has come.
using Easing = float (*)(float);

namespace easing {

float linear(float t);
float in_quad(float t);
float in_cubic(float t);
float in_quart(float t);
float in_sine(float t);
float in_expo(float t);
float in_back(float t);
float in_elastic(float t);
float in_bounce(float t);

template <Easing in>
float reversed(float t) {
    return 1 - in(1 - t);
}

template <Easing in>
float both_ends(float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

inline constexpr Easing out_quad = reversed<in_quad>;
inline constexpr Easing out_cubic = reversed<in_cubic>;
inline constexpr Easing out_quart = reversed<in_quart>;
inline constexpr Easing out_sine = reversed<in_sine>;
inline constexpr Easing out_expo = reversed<in_expo>;
inline constexpr Easing out_back = reversed<in_back>;
inline constexpr Easing out_elastic = reversed<in_elastic>;
inline constexpr Easing out_bounce = reversed<in_bounce>;
inline constexpr Easing in_out_quad = both_ends<in_quad>;
inline constexpr Easing in_out_sine = both_ends<in_sine>;

/// The curve of a name such as "outSine" or "inOutQuad"; `linear` for any other text.
Easing named(std::string_view name);

}  // namespace easing
}  // namespace dovrana
