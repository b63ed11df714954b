#include "lib_ads/house_fixture.hpp"

#include "support/house_sample.hpp"

#include <fstream>

namespace dovrana::house {
namespace {

std::string baked(const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(baked_resources() / path, std::ios::binary).rdbuf();
    return bytes.str();
}

}  // namespace

HouseAdServer::HouseAdServer(Security security)
    : LoopbackServer(security),
      creative(json::parse(R"({"template": "poster", "tpl_version": "3", "sku": "com.tovaro.mimbo",
                               "rating_show": true, "rating_value": 4.3,
                               "users_show": true, "users_value": "1234567"})")),
      layout_template({{"version", 3}, {"layout", json::parse(house_sample_layout)}}) {
    creative["url"] = store_page;
    for (const std::string suffix : {".png", "-hd.png"}) {
        for (const auto& [key, path] : house_sample_pictures) {
            creative["assets"][key] = host() + "/img/" + key + ".png";
            serve_image(key + suffix, baked(path + suffix));
        }
    }
    route_to("/tovaro_xp.php", [this](const Request& request) { return reply_to(request.target); });
}

void HouseAdServer::serve_image(const std::string& name, std::string bytes) {
    route("/img/" + name, {.body = std::move(bytes), .headers = {{"Content-Type", "image/png"}}});
}

LoopbackServer::Reply HouseAdServer::reply_to(const std::string& target) const {
    const auto has = [&](const char* key) { return target.find(key) != std::string::npos; };
    if (has("?ref=")) return referrer_reply;
    if (has("&cn=")) return {};
    json answer{{"success", true}};
    if (has("&tpl=")) {
        answer["template"] = layout_template;
        return template_reply.value_or(Reply{.body = answer.dump()});
    }
    answer["request_id"] = 41;
    answer["assets"] = creative;
    return creative_reply.value_or(Reply{.body = answer.dump()});
}

Lines HouseAdServer::take_targets() {
    Lines targets;
    for (const auto all = requests(); taken_ < all.size(); ++taken_) {
        targets.push_back(all[taken_].target);
    }
    return targets;
}

HouseAdTest::HouseAdTest() {
    options.host.resources = baked_resources();
    options.host.plugins.ads = plugins;
    options.host.deployment = json{{"hosts", {{"house_ads", server.host()}}}}.dump();
    options.adjust = [](Settings& settings) {
        settings.network_mode = "http://";
        settings.google_firebase = false;
        settings.google_analytics = true;
        settings.gaId = "id";
    };
}

void HouseAdTest::make_provider() {
    Context& context = start();
    lib_ads_utils.emplace(context).ADID = ADID;
    provider.emplace(context, *lib_ads_utils);

    EventBus& bus = game->engine.events;
    bus.listen(context, lib_ads_event, [this](const InitEvent& event) { last_init = event; });
    bus.listen(context, TovaroAdsEvent, [this](const HouseAdEvent& event) { last_event = event; });
    bus.listen(context, interstitial_event, [this](const MediatorEvent& event) {
        EXPECT_EQ(event.provider, "tovaro");
        const bool failed = event.action == "preload" && !event.success;
        events_.push_back(event.action + (failed ? " failed" : "") +
                          (event.info ? ": " + *event.info : ""));
    });
}

void HouseAdTest::launch() {
    make_provider();
    provider->init({.pid = "7"});
    game->net();
    server.take_targets();
}

Lines HouseAdTest::load(const Hook& hook) {
    provider->perform(AdOperation::load_interstitial, hook);
    return take_events();
}

Lines HouseAdTest::show() {
    provider->perform(AdOperation::show_interstitial, {});
    return take_events();
}

Lines HouseAdTest::take_events() {
    game->net();
    return std::exchange(events_, {});
}

Lines HouseAdTest::show_layout(const json& layout) {
    server.layout_template = {{"layout", layout}};
    server.creative.erase("tpl_version");  // so that no cached template will do
    EXPECT_EQ(load(), Lines{"preload"});
    return show();
}

bool HouseAdTest::is_cached(const std::string& name) const {
    return game->context.utils.fileExists("xpcache/" + name);
}

void HouseAdTest::TearDown() {
    provider.reset();
    BareGameTest::TearDown();
}

}  // namespace dovrana::house
