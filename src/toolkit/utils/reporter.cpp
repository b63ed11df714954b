/*
 * Passes events, screens and errors on to analytics services. Each init method checks the settings
 * and keeps a pointer to its service; while that pointer is null the service is skipped, so an
 * init must come before the events meant for it. Both forms of logEvent meet in send, which serves
 * Google Analytics and Firebase, while log goes to GameAnalytics alone. Unhandled errors come in
 * through swallow and go out through logEvent under the category "errors".
 */
#include "toolkit/utils/reporter.hpp"

#include "toolkit/context.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr std::string_view tag = "UTILS";
constexpr std::size_t longest_key = 40;
constexpr std::size_t longest_value = 100;

nlohmann::json to_json(const AnalyticsTable& table) {
    auto object = nlohmann::json::object();
    for (const auto& [key, value] : table) {
        // The visitor receives the alternative that is held, so the JSON value takes its type from
        // that and not from the variant.
        object[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    return object;
}

}  // namespace

bool Reporter::init_google_analytics() {
    const Settings& settings = context_.tovaro_settings;
    if (!settings.showAds || settings.gaId.empty() || !settings.google_analytics) return false;
    context_.debug_log(tag, "init_google_analytics");
    google_ = context_.platform().plugins.google_analytics.get();
    google_->init(settings.appName, settings.gaId);
    return true;
}

bool Reporter::init_firebase_analytics() {
    const Settings& settings = context_.tovaro_settings;
    if (!settings.showAds || !settings.google_firebase) return false;
    context_.debug_log(tag, "init_firebase");
    // A simulator or a build that is not native still logs the attempt, but leaves firebase_ null,
    // so later events pass it by.
    if (context_.system().info().is_simulator() || !settings.native_build) return false;
    firebase_ = context_.platform().plugins.firebase.get();
    firebase_->init();
    firebase_->SetDebugMode(settings.debug);
    return true;
}

bool Reporter::init_gameanalytics(const std::string& scene_manager) {
    const Settings& settings = context_.tovaro_settings;
    if (!settings.showAds || settings.gameanalytics_game_key.empty() ||
        settings.gameanalytics_secret_key.empty()) {
        return false;
    }
    game_analytics_ = context_.platform().plugins.game_analytics.get();
    game_analytics_->init({
        .game_key = settings.gameanalytics_game_key,
        .secret_key = settings.gameanalytics_secret_key,
        .build_name = settings.app_version,
        .scene_manager = scene_manager,
        .debug = settings.debug,
        .run_in_simulator = true,
        .submit_system_info = true,
        .submit_unhandled_errors = true,
        .use_vendor_identifier = settings.targetPlatform == Target::itunes &&
                                 settings.ios_use_vendor_identifier_for_gameanalytics,
    });
    return true;
}

bool Reporter::logEvent(const std::string& category, const std::string& action,
                        const std::optional<std::string>& label) {
    if (!context_.tovaro_settings.showAds || category.empty() || action.empty()) return false;
    send(category, action, label, nullptr);
    return true;
}

bool Reporter::logEvent(const std::string& category, const AnalyticsTable& action,
                        const std::optional<std::string>& label) {
    if (!context_.tovaro_settings.showAds || category.empty()) return false;
    // Bytes that are not UTF-8 would make dump throw. With this handler they become replacement
    // characters.
    constexpr auto lenient = nlohmann::json::error_handler_t::replace;
    send(category, to_json(action).dump(-1, ' ', false, lenient), label, &action);
    return true;
}

bool Reporter::logScreen(const std::string& name) {
    if (!context_.tovaro_settings.showAds || name.empty()) return false;
    context_.debug_log(tag, "logScreen analytics screen_name : " + name);
    if (google_) google_->logScreenName(name);
    if (firebase_) firebase_->LogScreen(name);
    return true;
}

bool Reporter::log(const AnalyticsTable& event, const std::string& category) {
    // No check of showAds is needed here: game_analytics_ is set only by an init that has made it.
    if (!game_analytics_ || !event.contains("event_id")) return false;
    game_analytics_->newEvent(category, event);
    return true;
}

void Reporter::handleErrors(bool remove) {
    if (!context_.console.enabled()) context_.console.start({.font_size = 6});
    // Cancelling first keeps a second call from leaving two handlers, which would report each
    // error twice.
    error_handler_.cancel();
    if (remove) return;
    error_handler_ = context_.engine().unhandledError.connect(
        context_, [this](const UnhandledError& error) { return swallow(error); });
}

void Reporter::send(const std::string& category, const std::string& action,
                    const std::optional<std::string>& label, const AnalyticsTable* table) {
    // Google Analytics and the log get "nil" for a missing label, where the Firebase parameters
    // get "not_set".
    const std::string label_text = label.value_or("nil");
    context_.debug_log(
        tag, "logEvent analytics category : " + category + " " + action + " " + label_text);
    if (google_) google_->logEvent(category, action, label_text);
    if (table) context_.utils.print_r(to_json(*table), "## logEvent: " + category);
    if (!firebase_) return;
    // Errors leave before any shortening, so the message and trace arrive whole: action "a" with
    // label "b" is sent as "a b".
    if (category == "errors") return firebase_->LogError(label ? action + " " + *label : action);

    AnalyticsTable parameters;
    if (table) {
        for (const auto& [key, value] : *table) {
            AnalyticsValue& prepared = parameters[prepare(key, longest_key)];
            // Only texts are shortened; a value of another type is passed on as it is.
            const auto* text = std::get_if<std::string>(&value);
            prepared = text ? prepare(*text, longest_value) : value;
        }
    } else {
        // Without a table, the action becomes the one key and the label its value.
        AnalyticsValue& prepared = parameters[prepare(action, longest_key)];
        prepared = label ? prepare(*label, longest_value) : "not_set";
    }
    firebase_->LogEvent(category, parameters);
}

std::string Reporter::prepare(std::string text, std::size_t most_bytes) const {
    std::replace(text.begin(), text.end(), '\n', ' ');
    // Limits count bytes: a text of 130 keeps its first 100 as a value, or 40 as a key. Without
    // the min, resize would pad a shorter text with zero bytes.
    text.resize(std::min(text.size(), most_bytes));
    context_.debug_log(tag, "firebase_prep_string: " + text);
    return text;
}

bool Reporter::swallow(const UnhandledError& error) {
    // Reported before the debug check, so both kinds of build send the error on.
    logEvent("errors", "errorMessage: " + error.message, "stackTrace: " + error.trace);
    if (!context_.tovaro_settings.debug) return true;

    const std::string heading = "-- RUNTIME ERROR ( " + std::to_string(errors_to_swallow_) +
                                " ) -------------------------------------------";
    const std::string rule = "---------------------------------------------------------------";
    for (const std::string& line : {heading, error.message, error.trace, rule}) {
        context_.console.print(line, colors::red);
    }
    // From a start of 9, the first ten errors print 9 down to 0 and return true. The eleventh
    // prints -1 and returns false, as do those after it, because the counter then stays at -1.
    if (errors_to_swallow_ < 0) return false;
    --errors_to_swallow_;
    return true;
}

}  // namespace dovrana
