#pragma once

#include "harness/harness.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dovrana {

inline void PrintTo(const Census& census, std::ostream* out) {
    *out << census.nodes << " nodes, " << census.timers << " timers, " << census.tweens
         << " tweens, " << census.listeners << " listeners";
}

/// The whole game, played by what is on the screen. Any error line fails the test.
class Player : public Harness {
public:
    explicit Player(const HarnessOptions& options = {}) : Harness(options) {
        EXPECT_TRUE(wait_for_scene(options.scene));
    }

    ~Player() override { EXPECT_THAT(system.errors, testing::IsEmpty()); }

    /// Whether a picture or a text is there at a size and a strength that a player would notice.
    bool sees(std::string_view name) const {
        return std::ranges::any_of(find_all(name), [](const Sighting& seen) {
            return seen.alpha > 0.05f && seen.bounds.width() > 2;
        });
    }

    /// The middle of the foremost thing of that name. Throws when there is none.
    Vec2 middle_of(std::string_view name) const {
        const auto seen = find(name);
        if (!seen) throw std::runtime_error("nothing on the screen is " + std::string(name));
        return seen->bounds.center();
    }

    void tap_on(std::string_view name) { tap(middle_of(name)); }

    nlohmann::json saved(std::string_view file) {
        return context.utils.loadTable(file).value_or(nullptr);
    }

    int saved_stars() { return saved("coins.dat").at("coins"); }
};

}  // namespace dovrana
