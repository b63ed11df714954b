#pragma once

#include "harness/harness.hpp"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace dovrana {

/// The outermost nodes of one kind, back to front.
template <class Kind>
std::vector<Kind*> find_nodes(const Group& group) {
    std::vector<Kind*> found;
    for (Node* child : group.children()) {
        if (auto* node = dynamic_cast<Kind*>(child)) {
            found.push_back(node);
        } else if (const auto* inner = dynamic_cast<Group*>(child)) {
            for (Kind* deeper : find_nodes<Kind>(*inner)) found.push_back(deeper);
        }
    }
    return found;
}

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
        const std::vector<Sighting> found = find_all(name);
        return std::any_of(found.begin(), found.end(), [](const Sighting& seen) {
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
