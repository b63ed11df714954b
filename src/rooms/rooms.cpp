/*
 * Registers one scene for each treatment room with the clinic, under the scene_name in its
 * room_spec.
 */
#include "rooms/rooms.hpp"

#include "rooms/bee/bee_room.hpp"
#include "rooms/peanut/peanut_room.hpp"
#include "rooms/pollen/pollen_room.hpp"
#include "rooms/seafood/seafood_room.hpp"

namespace dovrana {
namespace {

// The comma fold calls define_scene in the order of Kinds.
template <class... Kinds>
void define(Clinic& clinic) {
    (clinic.define_scene<RoomScene<Kinds>>(std::string(Kinds::room_spec.scene_name)), ...);
}

}  // namespace

void define_room_scenes(Clinic& clinic) {
    define<BeeRoom, PeanutRoom, PollenRoom, SeafoodRoom>(clinic);
}

}  // namespace dovrana
