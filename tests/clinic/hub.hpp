#pragma once

#include "clinic/clinic.hpp"
#include "clinic/reception/doors.hpp"
#include "support/player.hpp"
#include "toolkit/game_scene.hpp"

#include <fstream>
#include <set>

namespace dovrana {

/// The title screens and the reception by themselves: the doors lead to empty scenes, the ad
/// mediator only takes notes, and the documents and the wall clock last from one run to the next.
class HubTest : public testing::Test {
protected:
    struct Ads : AdMediator {
        bool show_interstitial(std::string_view hook, bool force, bool skip_panel) override {
            EXPECT_TRUE(!force && skip_panel);
            hooks.emplace_back(hook);
            return false;
        }
        std::vector<std::string> hooks;
    };

    HubTest() {
        options.host.documents = documents.path();
        options.modules = {.lib_ads = [this](Context&) { return ads; },
                           .scenes = [this](Context& context) { return load_scenes(context); }};
    }

    Player& launch(std::string scene = "scene_reception") {
        if (game) options.host.epoch = game->system.now();
        game.reset();
        options.scene = std::move(scene);
        return game.emplace(options);
    }

    void write(const std::string& name, std::string_view text) const {
        std::ofstream(documents.path() / name) << text;
    }

    /// Leaves the reception and comes back, as after a minigame.
    void revisit(Duration away = {}) {
        game->context.go_to("minigame_bee");
        ASSERT_TRUE(game->wait_for_scene("minigame_bee"));
        game->system.pass(away);
        game->context.go_to("scene_reception");
        ASSERT_TRUE(game->wait_for_scene("scene_reception"));
    }

    /// The patients' voices and body sounds that begin within `time`, by file.
    std::set<std::string> animation_sounds_during(Duration time) {
        const auto sounding = [this] {
            std::set<std::string> paths;
            for (const std::string& path : game->engine.audio.playing()) {
                if (path.starts_with("sfx/animations/")) paths.insert(path);
            }
            return paths;
        };
        std::set<std::string> before = sounding();
        std::set<std::string> begun;
        game->after_frame = [&] {
            std::set<std::string> now = sounding();
            std::set_difference(now.begin(), now.end(), before.begin(), before.end(),
                                std::inserter(begun, begun.end()));
            before = std::move(now);
        };
        game->wait(time);
        game->after_frame = {};
        return begun;
    }

    /// The door whose icon the bubble shows, once it does.
    int wanted_door() {
        EXPECT_TRUE(game->wait_until([this] { return game->sees("bubble.png"); }));
        game->wait(800ms);
        for (int door = 1; door <= door_count; ++door) {
            if (game->find(reception_picture(door_spec(door).icon))) return door;
        }
        return 0;
    }

    /// The door under the sign.
    int closed_door() const {
        for (int door = 1; door <= door_count; ++door) {
            const Vec2 sign = game->middle_of(door_spec(door).image) + Vec2{0, -50};
            if (distance(sign, game->find_all("out_of_office.png").at(0).position) < 1) return door;
        }
        return 0;
    }

    desktop::TemporaryFolder documents;
    std::shared_ptr<Ads> ads = std::make_shared<Ads>();
    OnlineServices services;
    HarnessOptions options;
    Clinic* clinic = nullptr;
    std::optional<Player> game;

private:
    std::shared_ptr<void> load_scenes(Context& context) {
        const auto loaded = std::make_shared<Clinic>(context, services);
        clinic = loaded.get();
        define_clinic_scenes(*clinic);
        for (const DoorSpec& door : door_specs) {
            const std::string name(door.minigame);
            context.engine().scenes.define(name, [&context, name](Group& parent) -> Scene& {
                return parent.add<GameScene>(context, name);
            });
        }
        return loaded;
    }
};

}  // namespace dovrana
