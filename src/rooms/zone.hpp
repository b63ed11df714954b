#pragma once

#include "engine/geometry.hpp"

namespace dovrana {

/// A place on the patient, measured from between its feet. The edges lie outside it.
struct Zone {
    struct Range {
        float from, to;
    };

    Range x, y;

    constexpr bool contains(Vec2 point) const {
        return x.from < point.x && point.x < x.to && y.from < point.y && point.y < y.to;
    }
};

/// Where a rash is.
inline constexpr std::array<Zone, 3> arms_and_legs{{{.x = {-40, -15}, .y = {-200, -100}},
                                                    {.x = {20, 40}, .y = {-200, -100}},
                                                    {.x = {-25, 25}, .y = {-100, -25}}}};

}  // namespace dovrana
