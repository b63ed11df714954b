/*
 * Turns each analytics call into a line of text that a test can compare. One recorder stands
 * behind the three service interfaces, so their calls land in a single list in the order they were
 * made, with a prefix that tells the services apart.
 */
#include "support/recording_analytics.hpp"

#include <sstream>

namespace dovrana {
namespace {

std::string text_of(const AnalyticsTable& table) {
    std::ostringstream text;
    const char* separator = "";
    for (const auto& [key, value] : table) {
        // Strings alone are quoted, so the text "3" and the number 3 look different.
        const char* quote = std::holds_alternative<std::string>(value) ? "\"" : "";
        // Without this a flag would print as 1 or 0.
        text << separator << key << '=' << quote << std::boolalpha;
        std::visit([&](const auto& held) { text << held << quote; }, value);
        separator = ", ";
    }
    return "{" + text.str() + "}";
}

// The three `init` methods differ in their parameters, so one object can override them all.
struct Recorder : GoogleAnalytics, FirebaseAnalytics, GameAnalytics {
    explicit Recorder(RecordingAnalytics& into) : record(into) {}

    void init(const std::string& app_name, const std::string& tracking_id) override {
        note("google.init", app_name + ", " + tracking_id);
    }
    void logEvent(const std::string& category, const std::string& action,
                  const std::string& label) override {
        note("google.logEvent", category + ", " + action + ", " + label);
    }
    void logScreenName(const std::string& name) override { note("google.logScreenName", name); }

    void init() override { note("firebase.init", ""); }
    void SetDebugMode(bool on) override { note("firebase.SetDebugMode", on ? "true" : "false"); }
    void LogEvent(const std::string& name, const AnalyticsTable& parameters) override {
        note("firebase.LogEvent", name + ", " + text_of(parameters));
    }
    void LogError(const std::string& text) override { note("firebase.LogError", text); }
    void LogScreen(const std::string& name) override { note("firebase.LogScreen", name); }

    void init(const Options& options) override {
        // The line below shows the game key alone; the other options are kept here for tests to
        // read.
        record.game_analytics_options = options;
        note("game_analytics.init", options.game_key);
    }
    void newEvent(const std::string& category, const AnalyticsTable& event) override {
        note("game_analytics.newEvent", category + ", " + text_of(event));
    }

    void note(const std::string& call, const std::string& arguments) {
        record.calls.push_back(call + "(" + arguments + ")");
    }

    RecordingAnalytics& record;
};

}  // namespace

void RecordingAnalytics::install(Plugins& plugins) {
    // The three pointers share this recorder, which holds a reference to the object it was
    // installed from. That object must therefore stay at the same address.
    const auto recorder = std::make_shared<Recorder>(*this);
    plugins.google_analytics = recorder;
    plugins.firebase = recorder;
    plugins.game_analytics = recorder;
}

}  // namespace dovrana
