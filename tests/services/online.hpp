#pragma once

#include "support/loopback_server.hpp"
#include "support/player.hpp"
#include "support/recording_analytics.hpp"

#include <fstream>

namespace dovrana {

/// The real menu, with a server behind every host. The documents and the wall clock last from one
/// run to the next.
class OnlineTest : public testing::Test {
protected:
    using Json = nlohmann::json;
    using Texts = std::vector<std::string>;

    OnlineTest() {
        options.host.documents = documents.path();
        options.host.deployment = R"({"hosts": {"web": "web", "privacy_config": "privacy"}})";
        options.modules.lib_ads = nullptr;
        analytics.install(options.host.plugins);
        // A listed address cannot hold a port, so the host that it names becomes a folder.
        options.adjust = [this](Settings& settings) { settings.network_mode = server.url("/"); };
    }

    /// Starts a run, and has its first requests answered.
    Player& launch(UnixTime later = 0) {
        if (game) options.host.epoch = game->system.now() + later;
        game.reset();
        game.emplace(options).net();
        return *game;
    }

    void pass(Duration time) {
        game->wait(time);
        game->net();
    }

    void leave_menu() {
        game->context.go_to("scene_reception");
        ASSERT_TRUE(game->wait_for_scene("scene_reception"));
    }

    /// What a host has been asked for since the last call.
    Texts take_requests(const std::string& host) {
        const auto requests = server.requests();
        Texts targets;
        for (std::size_t& i = taken_[host]; i < requests.size(); ++i) {
            const std::string& target = requests[i].target;
            if (target.starts_with("/" + host + "/")) {
                targets.push_back(target.substr(host.size() + 1));
            }
        }
        return targets;
    }

    bool has(const std::string& name) const { return exists(documents.path() / name); }

    void write(const std::string& name, std::string_view text) const {
        std::ofstream(documents.path() / name) << text;
    }

    LoopbackServer server;
    desktop::TemporaryFolder documents;
    RecordingAnalytics analytics;
    HarnessOptions options;
    std::optional<Player> game;

private:
    std::map<std::string, std::size_t> taken_;
};

}  // namespace dovrana
