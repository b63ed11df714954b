/*
 * Supplies plug-ins, a network and a renderer for a machine that lacks the real ones. Analytics
 * calls do nothing, and drawing to a bitmap throws. A request is answered with an error that waits
 * in `answers_` until `poll` collects it, so `start` itself never reports the failure.
 */
#include "platform/stand_ins.hpp"

#include "platform/analytics.hpp"
#include "platform/no_ad_plugins.hpp"
#include "platform/no_service_plugins.hpp"

#include <stdexcept>
#include <utility>

namespace dovrana {
namespace {

class NoAnalytics : public GoogleAnalytics, public FirebaseAnalytics, public GameAnalytics {
public:
    void init(const std::string&, const std::string&) override {}
    void logEvent(const std::string&, const std::string&, const std::string&) override {}
    void logScreenName(const std::string&) override {}

    void init() override {}
    void SetDebugMode(bool) override {}
    void LogEvent(const std::string&, const AnalyticsTable&) override {}
    void LogError(const std::string&) override {}
    void LogScreen(const std::string&) override {}

    void init(const Options&) override {}
    void newEvent(const std::string&, const AnalyticsTable&) override {}
};

}  // namespace

Plugins stand_in_plugins() {
    // One object serves all three interfaces and lives until the last of its pointers is gone.
    const auto analytics = std::make_shared<NoAnalytics>();
    return {.google_analytics = analytics,
            .firebase = analytics,
            .game_analytics = analytics,
            .ads = std::make_shared<NoAdPlugins>(),
            .services = std::make_shared<NoServicePlugins>()};
}

Http::Id NoNetwork::start(const HttpRequest& request) {
    // Identifiers count up from 1, so 0 is never handed out.
    answers_.push_back({.id = ++last_id_, .response = {.error = "no network: " + request.url}});
    return last_id_;
}

void NoNetwork::cancel(Id id) {
    // A request cancelled before the next poll gets no answer; an unknown identifier changes
    // nothing.
    std::erase_if(answers_, [id](const Answer& answer) { return answer.id == id; });
}

std::vector<Http::Answer> NoNetwork::poll() {
    // Leaves the list empty, so each answer is delivered once.
    return std::exchange(answers_, {});
}

Bitmap NoDrawing::capture(const DrawList&) {
    throw std::runtime_error("this machine cannot draw");
}

}  // namespace dovrana
