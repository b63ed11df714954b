#pragma once

#include "platform/application.hpp"
#include "toolkit/settings.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dovrana {

class Context;

/// What the mediator and all providers share for the run.
class LibAdsUtils {
public:
    static constexpr std::string_view ADID_FILENAME = "adid.json";

    /// An empty category or action is one that is missing.
    struct Record {
        std::string category;
        std::string action;
        std::optional<std::string> label;
    };

    explicit LibAdsUtils(Context& context);

    std::optional<std::string> ADID;
    const bool use_android_plugins;
    bool gdpr_request;
    const bool gdpr_consent = false;

    /// Reports to analytics, unless the build has ad logging switched off.
    void log(const Record& record) const;

    /// Of the build's own store unless one is given. Nothing for a store without a list.
    std::optional<std::vector<std::string>> get_test_devices(
        std::optional<Target> store = std::nullopt) const;

    std::optional<std::string> load_adid();
    void save_adid(const std::optional<std::string>& id, bool is_uuid = false);

private:
    Context& context_;
};

/// Such as "applicationSuspend".
std::string name_of(AppEvent event);

/// A credential or an identifier as debug output may show it.
std::string masked(std::string_view secret);

}  // namespace dovrana
