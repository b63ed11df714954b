#include "platform/stand_ins.hpp"

#include "platform/analytics.hpp"
#include "platform/no_ad_plugins.hpp"
#include "platform/no_service_plugins.hpp"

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
    const auto analytics = std::make_shared<NoAnalytics>();
    return {.google_analytics = analytics,
            .firebase = analytics,
            .game_analytics = analytics,
            .ads = std::make_shared<NoAdPlugins>(),
            .services = std::make_shared<NoServicePlugins>()};
}

}  // namespace dovrana
