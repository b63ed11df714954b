/*
 * Decides which ad settings are in use and fetches newer ones. `load_settings` takes the cached
 * copy if it is valid, and otherwise a document built from the default rows. A download is not put
 * in use directly: it is validated, saved over the cache and then loaded from there, so both ways
 * share one path. The time of the last answer is kept in the mediator's state file, and
 * `refresh_is_due` measures from it.
 */
#include "lib_ads/settings_source.hpp"

#include "lib_ads/mediation.hpp"
#include "platform/deployment.hpp"
#include "toolkit/context.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using nlohmann::json;

constexpr std::string_view cache_file = "lib_ads_settings.json";
constexpr const char* settings_path = "/ads/get_settings_v3.php";
// 2 << 20 is 2,097,152 bytes.
constexpr std::size_t largest_answer = std::size_t{2} << 20;  // it is read within one frame

struct DefaultRow {
    const char* p;
    const char* ty;
    const char* ids;  // their name in the deployment
};

// The order matters, as `default_document` numbers the priorities by it.
constexpr DefaultRow default_rows[] = {
    {"chartboost", "interstitial", "chartboost"},
    {"unityads", "interstitial_video", "unityads"},
    {"applovin", "interstitial", "applovin"},
    {"kidoz", "interstitial", "kidoz"},
    {"superawesome", "interstitial", "superawesome"},
    {"superawesome", "interstitial_video", "superawesome_video"},
    {"adcolony", "interstitial", "adcolony"},
    {"admob", "interstitial", "admob"},
};

// Has the form of a server document, with rows for the store "play" alone, and goes through the
// same validation and remapping as a download.
json default_document(const Deployment& deployment) {
    json document = json::parse(R"({"a": "dovrana", "c": "Unknown", "cc": "XX", "u": "0",
                                    "uh": "12", "h": "change_scene", "tba": "60"})");
    const json common = json::parse(R"({"tid": "", "t": "60", "s": "1", "f": 0, "we": "1",
                                        "v": "14", "par": "", "cap": "1"})");
    json& rows = document["s"]["play"];
    for (const auto& [p, ty, name] : default_rows) {
        // The second superawesome row, for instance, finds its `pid` under
        // "ads.default_rows.superawesome_video.pid".
        const std::string ids = std::string("ads.default_rows.") + name;
        json& row = rows.emplace_back(common);
        row["p"] = p;
        row["ty"] = ty;
        // Counted after the row was added, so the priorities run from 1 for chartboost to 8 for
        // admob.
        row["pr"] = rows.size();
        row["pid"] = deployment.text(ids + ".pid");
        row["sid"] = deployment.text(ids + ".sid");
    }
    return document;
}

}  // namespace

void SettingsSource::load_settings() {
    const Context& context = mediation_.context;
    // A missing cache file becomes a JSON null, which `read` reports as invalid like any other
    // unusable document.
    in_use_ = SettingsDocument::read(context.utils.loadTable(cache_file).value_or(nullptr),
                                     mediation_.build);
    mediation_.log(in_use_.valid ? "remote settings file loaded" : "default settings file loaded");
    if (in_use_.valid) return;
    in_use_ =
        SettingsDocument::read(default_document(context.platform().deployment), mediation_.build);
}

bool SettingsSource::refresh_is_due() const {
    const auto last_update = mediation_.data.last_update();
    // With `uh` at 12, a stamp 43,199 seconds old is fresh and one of 43,200 is due. The distance
    // counts in both directions, so a stamp left far in the future by a changed clock does not
    // hold refreshes back. Without a stamp, in a debug build or with `uh` at 0, a refresh is due
    // at every call.
    const bool fresh = last_update && !mediation_.build.debug &&
                       static_cast<double>(std::abs(mediation_.now() - *last_update)) <
                           seconds_per_hour * in_use_.uh;
    mediation_.log(std::string("Should update settings: ") + (fresh ? "false" : "true"));
    return !fresh;
}

void SettingsSource::get_remote_settings(const std::string& address, Callback answered) {
    // Without an app id there is no request, and `answered` is not called either.
    if (mediation_.build.more_games_app_id.empty()) return;
    HttpRequest request = server_request(mediation_.context, "hosts.ad_settings", settings_path);
    // `query` brings its own "?", so a given address must not have a query already.
    request.url = (address.empty() ? request.url : address) + query();
    request.max_bytes = largest_answer;
    mediation_.context.engine().network.get(
        *this, request, [this, answered = std::move(answered)](const HttpResponse& response) {
            // Comes before `answered`, which can therefore rely on the settings now in use.
            on_remote_settings(response);
            answered();
        });
}

/// The server expects the values unencoded.
std::string SettingsSource::query() const {
    const Settings& build = mediation_.build;
    std::string text = "?app=" + build.more_games_app_id;
    text += "&store=" + name_of(build.targetPlatform);
    // Nothing encodes this text here, so it depends on `read_version` having refused spaces and
    // control characters.
    text += "&version=" + in_use_.version;
    return text + version_query(mediation_.context);
}

void SettingsSource::on_remote_settings(const HttpResponse& response) {
    // Returning before the stamp leaves the old time in place, so a refresh that was due stays
    // due.
    if (response.is_error()) return mediation_.log("Remote settings download error!");

    // Even an error page counts as an answer, which spares a server in trouble.
    mediation_.data.stamp_last_update();
    auto document = decode_table(response.body);
    // The order protects the cache: only a validated document gets as far as `saveTable`. If any
    // of the three steps fails, the settings in use stay as they are.
    if (!document || !validate_settings(*document, mediation_.build) ||
        !mediation_.context.utils.saveTable(*document, cache_file)) {
        return mediation_.log("No updated settings!");
    }
    load_settings();
    mediation_.log("Settings updated!");
}

}  // namespace dovrana
