/*
 * Defines the curves that ease in and finds curves by name. The header's templates derive the out
 * and in-out forms by mirroring these, and the table of families ties the three forms to the
 * ending of a name for named() to search.
 */
#include "engine/easing.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace dovrana::easing {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

struct Family {
    std::string_view name;
    Easing in, out, in_out;
};

template <Easing in>
constexpr Family family(std::string_view name) {
    return {name, in, reversed<in>, both_ends<in>};
}

constexpr std::array families{
    family<in_quad>("Quad"),       family<in_cubic>("Cubic"),   family<in_quart>("Quart"),
    family<in_sine>("Sine"),       family<in_expo>("Expo"),     family<in_back>("Back"),
    family<in_elastic>("Elastic"), family<in_bounce>("Bounce"),
};

}  // namespace

float linear(float t) {
    return t;
}

float in_quad(float t) {
    return t * t;
}

float in_cubic(float t) {
    return t * t * t;
}

float in_quart(float t) {
    return t * t * t * t;
}

float in_sine(float t) {
    return 1 - std::cos(t * pi / 2);
}

float in_expo(float t) {
    // 2 to the power of -10 is about 0.001, so the start is set apart to be exactly 0.
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

float in_back(float t) {
    constexpr float overshoot = 1.70158f;  // swings out by a tenth
    return t * t * ((overshoot + 1) * t - overshoot);
}

float in_elastic(float t) {
    constexpr float period = 0.3f;
    return in_expo(t) * std::cos((t - 1) * 2 * pi / period);
}

float in_bounce(float t) {
    // Four arcs of one fall, each a quarter as high as the one before.
    const float time = (1 - t) * 2.75f;
    const auto arc = [time](float apex, float height) {
        return height - (time - apex) * (time - apex);
    };
    // Time runs back from the end: t = 1 gives time 0 and the full height of 1, while t = 0 gives
    // 2.75, where the last arc has come down to 0.
    if (time < 1) return arc(0, 1);
    if (time < 2) return arc(1.5f, 0.25f);
    if (time < 2.5f) return arc(2.25f, 0.0625f);
    return arc(2.625f, 0.015625f);
}

Easing named(std::string_view name) {
    for (const Family& curves : families) {
        if (!name.ends_with(curves.name)) continue;
        // "inOutQuad" matches "Quad" and leaves "inOut".
        const std::string_view ends = name.substr(0, name.size() - curves.name.size());
        if (ends == "in") return curves.in;
        if (ends == "out") return curves.out;
        if (ends == "inOut") return curves.in_out;
    }
    return linear;
}

}  // namespace dovrana::easing
