/*
 * Derives the build's configuration from the target store, the debug flag, the system and the
 * deployment. The `stores` table ties each target to its name, operating system and review path,
 * and the lookups in both directions go through it. The `Settings` constructor runs once the
 * default member values are in place, then changes what depends on its arguments and puts together
 * the texts that use other fields.
 */
#include "toolkit/settings.hpp"

#include "platform/deployment.hpp"

#include <algorithm>
#include <array>

namespace dovrana {
namespace {

struct Store {
    Target target;
    std::string_view name;
    OperatingSystem os;
    std::string_view review_path;  // between the store's host and the package name
};

// Every `Target` needs a row, because `store_of` uses its search result without a test. The names
// also serve as the key after "stores." in the deployment and, by their first letter, in
// `version_text`.
constexpr std::array stores{
    Store{Target::play, "play", OperatingSystem::android, "/store/apps/details?id="},
    Store{Target::amazon, "amazon", OperatingSystem::android, "/gp/mas/dl/android?p="},
    Store{Target::itunes, "itunes", OperatingSystem::ios},
    Store{Target::windows, "windows", OperatingSystem::windows},
};

const Store& store_of(Target target) {
    return *std::find_if(stores.begin(), stores.end(),
                         [&](const Store& store) { return store.target == target; });
}

// For iTunes the deployment holds the whole address. Otherwise host, path and `sku` are joined,
// and the result is empty when the host is not set or the store has no `review_path`, as with
// `windows`.
std::string review_url(Target target, const std::string& sku, const Deployment& deployment) {
    if (target == Target::itunes) return deployment.text("stores.app_store_page");
    const std::string host = deployment.text("stores." + name_of(target));
    const std::string path(store_of(target).review_path);
    return host.empty() || path.empty() ? "" : "https://" + host + path + sku;
}

// The number is the category; `badge` and `custom` keep their defaults.
std::vector<Reminder> reminders() {
    return {
        {"Time to see the doctor!", 1},
        {"Patients need you to take care of them.", 2},
        {"Get ready for some medical challenges.", 3},
        {"Calm kids down with your doctor skills.", 2},
        {"Offer kids proper medical service.", 2},
        {"Fix a patient’s bad skin day.", 1},
        {"Come and be a dovrana.", 2},
        {"Cure allergies and help your little patients.", 3},
        {"Play the game and help everyone.", 3},
        {"Make patients look fresh again", 3},
    };
}

}  // namespace

std::string name_of(Target target) {
    return std::string(store_of(target).name);
}

// The reverse of `name_of`, by exact spelling; an unknown name gives nothing.
std::optional<Target> target_named(std::string_view name) {
    const auto found = std::find_if(stores.begin(), stores.end(),
                                    [&](const Store& store) { return store.name == name; });
    return found == stores.end() ? std::nullopt : std::optional(found->target);
}

OperatingSystem operating_system_of(Target target) {
    return store_of(target).os;
}

Settings::Settings(Target target, bool is_debug, const SystemInfo& system,
                   const Deployment& deployment)
    : targetPlatform(target), debug(is_debug) {
    showAds = target == Target::play;
    ads_test_mode = debug;
    // Gives the optional a value, which is not the same as leaving it empty.
    ads_offset = 0;
    banners_disabled = target != Target::windows;
    google_firebase = native_build && (target == Target::play || target == Target::windows);

    // That release of Android cannot agree on TLS with our servers.
    if (system.is_device(OperatingSystem::android) && system.android_api_level == 19) {
        network_mode = "http://";
    }
    if (target == Target::play) {
        ads_provider_mode = "config";
        crosspromo_version = "v2";
    }
    if (target == Target::itunes) {
        parental_gate = true;
        // An hour, in place of the default ten minutes.
        rate_after_first_run = 3600;
    }

    // `sku` can be used here, and `appName` below, because default member values are set before
    // the constructor's body runs.
    ReviewURL = review_url(target, sku, deployment);
    const std::string web_host = deployment.text("hosts.web");
    // "web_site" steps in only when the deployment has no "hosts.web".
    privacy_policy_url = "https://" + (web_host.empty() ? deployment.text("web_site") : web_host) +
                         "/privacy-policy.shtml";
    rate_dialog_title = "Rate " + appName;
    rate_dialog_message = "If you enjoy using " + appName +
                          ", would you mind taking a moment to rate it? It wouldn't take more than "
                          "a minute. Thanks for your support!";
    notifications = reminders();
}

std::string Settings::version_text() const {
    return app_version + "." + name_of(targetPlatform).front();
}

}  // namespace dovrana
