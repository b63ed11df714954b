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

}  // namespace dovrana
