#include "main/monkey_hosts.hpp"

#include "harness/simulation.hpp"
#include "support/house_sample.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace dovrana {
namespace {

using nlohmann::json;

// Ads may follow each other a second apart.
constexpr const char* ad_settings =
    R"({"a": "dovrana", "c": "Nowhere", "cc": "XX", "u": "0", "uh": "12", "tba": "1", "s": {}})";

// Blanks after the commas, as people write them.
constexpr const char* hooks =
    "change_scene, play_button, home_button, menu, splash, scene_reception, minigame_bee, "
    "minigame_butterfly, minigame_doughnuts, minigame_seafood, doctors_office_bee, "
    "doctors_office_peanuts, doctors_office_pollen, doctors_office_seafood";

// A network that has no ad on the desktop comes first, so that the walk must pass over it. The
// house ads' row comes under its old name, with their app as `tid`, as the server sends it.
constexpr const char* ad_rows = R"([
  {"p": "admob", "pid": "0000000000000000/0000000000", "sid": "", "tid": "",
   "ty": "interstitial", "pr": "1", "s": "1", "cap": "1", "v": "15", "par": ""},
  {"p": "chartboost", "pid": "", "sid": "", "tid": "7",
   "ty": "interstitial", "pr": "2", "s": "1", "cap": "1000", "v": "15", "par": ""}])";

constexpr const char* promoted_games[] = {"mimbo", "plippo", "zuzzle"};

std::string baked(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(baked_resources() / path, std::ios::binary).rdbuf();
    if (bytes.str().empty()) throw std::runtime_error("no baked " + path);
    return bytes.str();
}

}  // namespace

ServedHosts::ServedHosts() : LoopbackServer(Security::tls) {
    json settings = json::parse(ad_settings);
    settings["h"] = hooks;
    for (const char* store : {"play", "amazon", "itunes", "windows"}) {
        settings["s"][store] = json::parse(ad_rows);
    }
    route("/ads/get_settings_v3.php", {.body = settings.dump()});

    route_to("/tovaro_xp.php",
             [this](const Request& request) { return house_reply(request.target); });
    for (const auto& [key, picture] : house_sample_pictures) {
        for (const std::string suffix : {"", "-hd"}) {
            serve_picture("/img/house_" + std::string(key) + suffix + ".png",
                          std::string(picture) + suffix + ".png");
        }
    }

    json games;
    for (const std::string name : promoted_games) {
        const std::string id = std::string(promoted_prefix) + name;
        const std::string icon = host() + "/icons/" + id;
        games.push_back({{"app_id", id},
                         {"app_name", "Served " + name},
                         {"url_store", "store.example/details?id=com.tovaro." + id},
                         {"url_icon", icon + ".png"},
                         {"url_icon_hd", icon + "-hd.png"},
                         {"url_icon_xhd", icon + "-xhd.png"}});
        for (const std::string suffix : {".png", "-hd.png"}) {
            const std::string file = name + suffix;
            serve_picture(std::string("/crosspromo/v2_").append(id).append(suffix),
                          "cross_v2/v2_" + file);
            serve_picture(std::string("/new_icons/").append(id).append(suffix), "cross/" + file);
        }
    }
    // The carousel of the other stores keeps its list in a format that has no room for the colon
    // before a port, so it passes over these games and shows its own.
    const std::string list = json{{"version", 7}, {"rotate_time", 5}, {"games", games}}.dump();
    route("/cooking_games/crosspromo.php", {.body = list});
    route("/cooking_games/list.php", {.body = list});
    route("/cooking_games/version.php", {.body = R"({"version": 7})"});

    // No close time, so that it stays until it is closed; asks to hear when it opens and closes.
    route(
        "/get_gdpr_config.php",
        {.body = json{{"t", std::string(notice) + "\\nTap here to read how we keep it."}, {"n", 1}}
                     .dump()});
}

std::string ServedHosts::deployment() const {
    return json{{"hosts",
                 {{"ad_settings", host()},
                  {"house_ads", host()},
                  {"web", host()},
                  {"privacy_config", host()}}},
                {"ca_file", ca_file()}}
        .dump();
}

void ServedHosts::serve_picture(const std::string& path, const std::string& baked_path) {
    route(path, {.body = baked(baked_path), .headers = {{"Content-Type", "image/png"}}});
}

/// The referrer check, the creative, its template and the pings all go to one script.
LoopbackServer::Reply ServedHosts::house_reply(const std::string& target) const {
    const auto has = [&](const char* key) { return target.find(key) != std::string::npos; };
    if (has("?ref=")) return {.body = R"({"success": true})"};
    if (has("&cn=")) return {.body = "{}"};
    if (has("&tpl=")) {
        return {.body = json{{"success", true},
                             {"template",
                              {{"version", 3}, {"layout", json::parse(house_sample_layout)}}}}
                            .dump()};
    }
    json creative{{"template", "poster"},      {"tpl_version", "3"},
                  {"sku", "com.tovaro.mimbo"}, {"rating_show", true},
                  {"rating_value", 4.3},       {"users_show", true},
                  {"users_value", "12345"},    {"url", "market://details?id=com.tovaro.mimbo"}};
    for (const auto& [key, picture] : house_sample_pictures) {
        creative["assets"][key] = host() + "/img/house_" + key + ".png";
    }
    return {.body = json{{"success", true}, {"request_id", 41}, {"assets", creative}}.dump()};
}

}  // namespace dovrana
