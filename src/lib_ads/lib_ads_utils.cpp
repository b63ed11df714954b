#include "lib_ads/lib_ads_utils.hpp"

#include "platform/deployment.hpp"
#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr std::string_view tag = "LIB_ADS_UTILS";
constexpr std::string_view TEST_DEVICES = "ads.test_devices.";

}  // namespace

LibAdsUtils::LibAdsUtils(Context& context)
    : use_android_plugins(operating_system_of(context.tovaro_settings.targetPlatform) ==
                          OperatingSystem::android),
      gdpr_request(context.tovaro_settings.debug && context.tovaro_settings.gdpr_request),
      context_(context) {}

void LibAdsUtils::log(const Record& record) const {
    if (context_.tovaro_settings.lib_ads_logging_disabled) return;
    context_.debug_log(tag, "log: " + record.category + " / " + record.action +
                                (record.label ? " / " + *record.label : ""));
    if (record.category.empty() || record.action.empty()) return;
    context_.utils.logEvent(record.category, record.action, record.label);
}

std::optional<std::vector<std::string>> LibAdsUtils::get_test_devices(
    std::optional<Target> store) const {
    Target listed = store.value_or(context_.tovaro_settings.targetPlatform);
    if (listed == Target::amazon) listed = Target::play;
    auto ids = context_.platform().deployment.texts(std::string(TEST_DEVICES) + name_of(listed));
    if (ids.empty()) return std::nullopt;
    return ids;
}

std::optional<std::string> LibAdsUtils::load_adid() {
    const auto saved = context_.utils.loadTable(ADID_FILENAME);
    if (!saved || !member(*saved, "adid").is_string()) {
        context_.debug_log(tag, "ADID not saved");
        return std::nullopt;
    }
    ADID = member(*saved, "adid").get<std::string>();
    context_.debug_log(tag, "using saved ADID: " + masked(*ADID));
    return ADID;
}

void LibAdsUtils::save_adid(const std::optional<std::string>& id, bool is_uuid) {
    if (!id) return;
    context_.utils.saveTable({{"adid", *id}, {"uuid", is_uuid}}, ADID_FILENAME);
    ADID = id;
    context_.debug_log(tag, "saved new ADID: " + masked(*id));
}

std::string name_of(AppEvent event) {
    switch (event) {
        case AppEvent::start: return "applicationStart";
        case AppEvent::suspend: return "applicationSuspend";
        case AppEvent::resume: return "applicationResume";
        case AppEvent::exit: return "applicationExit";
    }
    return {};
}

std::string masked(std::string_view secret) {
    constexpr std::size_t shown = 4;  // enough to tell two apart, and only of a long one
    return std::string(secret.substr(0, secret.size() >= 4 * shown ? shown : 0)) + "****";
}

}  // namespace dovrana
