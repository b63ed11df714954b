#pragma once

#include "engine/supervisor.hpp"
#include "engine/task.hpp"
#include "platform/analytics.hpp"

#include <optional>
#include <string>

namespace dovrana {

class Context;

/// Analytics and error reports. A build without ads starts no service and sends nothing.
class Reporter {
public:
    explicit Reporter(Context& context) : context_(context) {}

    // Each answers false when its service is switched off.
    bool init_google_analytics();
    bool init_firebase_analytics();
    bool init_gameanalytics(const std::string& scene_manager);

    // True once the checks pass, whether or not any service has been started.
    bool logEvent(const std::string& category, const std::string& action,
                  const std::optional<std::string>& label = std::nullopt);
    bool logEvent(const std::string& category, const AnalyticsTable& action,
                  const std::optional<std::string>& label = std::nullopt);
    bool logScreen(const std::string& name);

    /// A design event, which must have an "event_id".
    bool log(const AnalyticsTable& event, const std::string& category = "design");

    /// Starts the debug console, and installs or removes the handler for unhandled errors.
    void handleErrors(bool remove = false);

private:
    void send(const std::string& category, const std::string& action,
              const std::optional<std::string>& label, const AnalyticsTable* table);
    std::string prepare(std::string text, std::size_t most_bytes) const;
    bool swallow(const UnhandledError& error);

    Context& context_;
    GoogleAnalytics* google_ = nullptr;
    FirebaseAnalytics* firebase_ = nullptr;
    GameAnalytics* game_analytics_ = nullptr;
    TaskHandle error_handler_;
    int errors_to_swallow_ = 9;  // in a debug build; counts down to -1
};

}  // namespace dovrana
