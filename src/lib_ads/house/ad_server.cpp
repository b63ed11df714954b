#include "lib_ads/house/ad_server.hpp"

#include "platform/ad_plugins.hpp"
#include "platform/crypto.hpp"
#include "platform/deployment.hpp"
#include "toolkit/context.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {
namespace {

constexpr const char* nil_uuid = "00000000-0000-0000-0000-000000000000";
constexpr std::size_t longest_package_list = 1250;

struct Publisher {
    std::string_view prefix;  // of its package ids
    std::string_view code;    // where the deployment has its letter
};

constexpr Publisher publishers[] = {{"com.tovaro.", "ads.publisher_codes.tovaro"},
                                    {"si.lurnak.apps.", "ads.publisher_codes.lurnak"}};

/// The identifier's text without its hyphens, cut or filled with zero bytes to 32 bytes: of a UUID,
/// exactly its digits. The server and all our apps must agree on this and on the vector of zeros.
std::string key_of(std::string identifier) {
    std::erase(identifier, '-');
    identifier.resize(32);
    return identifier;
}

/// `visible_area` is in floats, which have too few digits for the server.
std::string visible_length(const Context& context, int pixels, double at_most) {
    const ScreenSize screen = context.engine().screen.pixels;
    const double scale = std::min(screen.width / double{Screen::content.width},
                                  screen.height / double{Screen::content.height});
    return format_number(std::min(pixels / scale, at_most));
}

}  // namespace

AdServer::AdServer(const Context& context, const std::optional<std::string>& advertising_id)
    : context_(context), ADID_(advertising_id.value_or(nil_uuid)), AAID_(token_for("")) {}

std::string AdServer::token_for(std::string_view sku) const {
    const Crypto& crypto = context_.platform().crypto;
    const std::string zeros(16, '\0');
    const auto cipher = crypto.encrypt(ADID_ + std::string(sku), key_of(ADID_), zeros);
    return crypto.base64_encode(cipher.value_or(""));
}

HttpRequest AdServer::request(const std::string& query) const {
    return server_request(context_, "hosts.house_ads", "/tovaro_xp.php" + query);
}

std::string AdServer::referrer_query() const {
    return "?ref=ref&asku=" + token_for(context_.tovaro_settings.sku);
}

std::string AdServer::creative_query(std::string_view app_id) const {
    const Settings& build = context_.tovaro_settings;
    const ScreenSize screen = context_.engine().screen.pixels;
    std::string query = "?o=" + (build.orientation.empty() ? "portrait" : build.orientation);
    query += "&s=" + name_of(build.targetPlatform);
    query += "&aaid=" + AAID_;
    query += "&w=" + visible_length(context_, screen.width, build.design_game_width);
    query += "&h=" + visible_length(context_, screen.height, build.design_game_height);
    query += "&a=" + std::string(app_id);
    query += "&q=" + context_.utils.getSuffix().suffix;
    return query + version_query(context_);
}

std::string AdServer::get_installed_packages() const {
    const Platform& platform = context_.platform();
    std::string list;
    for (std::string id : split(platform.plugins.ads->installed_packages().value_or(""), ";")) {
        for (const auto& [prefix, code] : publishers) {
            id = replace_all(id, prefix, platform.deployment.text(code) + ".");
        }
        if (list.size() + id.size() + 1 > longest_package_list) break;
        list += id + ";";
    }
    return list;
}

bool has_success_status(const HttpResponse& response) {
    return !response.is_error() && (response.status == 200 || response.status == 304);
}

std::string outcome_of(const HttpResponse& response) {
    return response.is_error() ? response.error : std::to_string(response.status);
}

bool tells_success(const nlohmann::json& answer) {
    return member(answer, "success") == true;
}

}  // namespace dovrana::house
