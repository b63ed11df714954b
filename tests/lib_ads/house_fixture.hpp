#pragma once

#include "lib_ads/house/lib_ads_tovaro.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "support/bare_game.hpp"
#include "support/loopback_server.hpp"
#include "support/scripted_ad_plugins.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {

using Lines = std::vector<std::string>;
using nlohmann::json;

// The tokens were worked out with `openssl enc -aes-256-cbc`.
inline const std::string device_id = "38400000-8cf0-11bd-b23e-10b96e40000d";
inline const std::string device_token =
    "oGFMA/vwnbMYbkI0euAyXqEpjQP1UAM3I+4xgjsivo9RDefhnJ+K9UttTaMmtSR1";
inline const std::string referrer_token =
    "oGFMA/vwnbMYbkI0euAyXqEpjQP1UAM3I+4xgjsivo890f2ZvFMBTKTZHtD2zah/d5kQ/+f0t/UroN48RkX06A==";
inline const std::string click_token =
    "oGFMA/vwnbMYbkI0euAyXqEpjQP1UAM3I+4xgjsivo9+MmtAGn5fQCMB8CdJQFo2cPDZIXSm0TVKC7nRcT5j2A==";

inline const std::string store_page = "market://details?id=com.tovaro.mimbo";

/// A house-ad server with one creative, made of the game's own pictures. Change its answers only
/// while no request is in flight.
class HouseAdServer : public LoopbackServer {
public:
    explicit HouseAdServer(Security security = Security::plain);

    Reply referrer_reply{.body = R"({"success": true})"};
    json creative, layout_template;
    std::optional<Reply> creative_reply, template_reply;  // in place of those two

    void serve_image(const std::string& name, std::string bytes);

    /// Since the last call.
    Lines take_targets();

private:
    Reply reply_to(const std::string& target) const;

    std::size_t taken_ = 0;
};

/// The provider by itself, with the test in the mediator's place.
class HouseAdTest : public BareGameTest {
public:
    HouseAdTest();

    /// A new run. The documents stay.
    void make_provider();
    void launch();

    /// Each tells the events that follow, such as "preload failed: Creative request failed".
    Lines load(const Hook& hook = {.pid = "7"});
    Lines show();
    Lines take_events();

    /// Loads and shows a creative with this layout.
    Lines show_layout(const json& layout);

    bool is_cached(const std::string& name) const;

    HouseAdServer server;
    std::shared_ptr<ScriptedAdPlugins> plugins = std::make_shared<ScriptedAdPlugins>();
    std::optional<std::string> ADID = device_id;
    std::optional<LibAdsUtils> lib_ads_utils;
    std::optional<LibAdsTovaro> provider;
    HouseAdEvent last_event;
    InitEvent last_init;

protected:
    void TearDown() override;

private:
    Lines events_;
};

}  // namespace dovrana::house
