#pragma once

#include "platform/analytics.hpp"
#include "platform/platform.hpp"

#include <vector>

namespace dovrana {

/// Analytics services that note what they are told. Keep it for as long as the game runs.
struct RecordingAnalytics {
    /// Puts the three services in place of those that `plugins` has.
    void install(Plugins& plugins);

    /// One line for each call, in order: "firebase.LogEvent(name, {key=\"text\", count=3})".
    std::vector<std::string> calls;

    GameAnalytics::Options game_analytics_options;
};

}  // namespace dovrana
