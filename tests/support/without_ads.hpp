#pragma once

#include "harness/harness.hpp"

namespace dovrana {

/// For tests that count what is alive: the ad mediator's timers come and go by its own clock.
inline HarnessOptions without_ads(HarnessOptions options) {
    options.modules.lib_ads = nullptr;
    return options;
}

}  // namespace dovrana
