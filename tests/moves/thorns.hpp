#pragma once

#include "moves/treatments.hpp"

namespace dovrana {

/// The middles of the patient's wounds, from its feet.
inline std::vector<Vec2> thorn_places_shown(Player& player) {
    std::vector<Vec2> places;
    for (const Sighting& seen : player.engine.stage.look()) {
        if (!seen.skin.starts_with("red_thorn_") || seen.alpha < 0.5f) continue;
        places.push_back(seen.bounds.center() - room_of(player).feet());
    }
    return places;
}

/// Brings the jaws of the tweezers, which are in hand, to a thorn, and moves them a little there.
inline void reach_thorn(Player& player, Vec2 place) {
    carry(player, place + Vec2{-20, 16}, frame_time);
    carry(player, place + Vec2{-20, 16.1f}, frame_time);
}

}  // namespace dovrana
