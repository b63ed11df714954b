#include "rooms/rooms.hpp"

#include "rooms/room.hpp"

namespace dovrana {
namespace {

template <class... Kinds>
void define([[maybe_unused]] Clinic& clinic) {
    (clinic.define_scene<RoomScene<Kinds>>(std::string(Kinds::room_spec.scene_name)), ...);
}

}  // namespace

void define_room_scenes(Clinic& clinic) {
    define<>(clinic);
}

}  // namespace dovrana
