#pragma once

#include "toolkit/game_object.hpp"

namespace dovrana::lib_loading {

struct DotsOptions {
    int cnt = 3;
    float spacing = 30;      // between centres
    Duration time = 1000ms;  // of one pulse
    float min_alpha = 0.25f;
};

/// A row of dots, centred on its origin, that flash from left to right until it is destroyed.
GameObject& new_loading_dots(Group& parent, Context& context, const DotsOptions& options = {});

}  // namespace dovrana::lib_loading
