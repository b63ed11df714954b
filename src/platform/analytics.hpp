/*
 * Sets the abstract boundary between the program and three analytics services, so that callers
 * build against no vendor library. Plain names and labels travel as strings, while richer events
 * carry an `AnalyticsTable`, which holds one value for each key and iterates in key order.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

namespace dovrana {

using AnalyticsValue = std::variant<std::string, double, bool>;
using AnalyticsTable = std::map<std::string, AnalyticsValue>;

class GoogleAnalytics {
public:
    virtual ~GoogleAnalytics() = default;
    virtual void init(const std::string& app_name, const std::string& tracking_id) = 0;
    virtual void logEvent(const std::string& category, const std::string& action,
                          const std::string& label) = 0;
    virtual void logScreenName(const std::string& name) = 0;
};

class FirebaseAnalytics {
public:
    virtual ~FirebaseAnalytics() = default;
    virtual void init() = 0;
    virtual void SetDebugMode(bool on) = 0;
    // A whole number has to be made a `double` before it goes into the table: the variant has no
    // integer alternative, and its converting constructor refuses an `int` since that would
    // narrow.
    virtual void LogEvent(const std::string& name, const AnalyticsTable& parameters) = 0;
    virtual void LogError(const std::string& text) = 0;
    virtual void LogScreen(const std::string& name) = 0;
};

class GameAnalytics {
public:
    struct Options {
        std::string game_key;
        std::string secret_key;
        std::string build_name;
        std::string scene_manager;  // whose scene changes are reported automatically
        bool debug = false;
        bool run_in_simulator = false;
        bool submit_system_info = false;
        bool submit_unhandled_errors = false;
        bool use_vendor_identifier = false;
    };

    virtual ~GameAnalytics() = default;
    virtual void init(const Options& options) = 0;
    virtual void newEvent(const std::string& category, const AnalyticsTable& event) = 0;
};

}  // namespace dovrana
