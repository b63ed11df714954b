#pragma once

#include "engine/emitter.hpp"

namespace dovrana {

class Room;

struct DabSpec {
    std::string_view emitter;
    std::string_view layer;  // of the room
    std::string_view picture;
    Size size;
    float scaleStart = 0.4f;
    float scaleMax = 0.7f;
    float alphaStart = 0.8f;
};

/// The blobs that a tube or a bottle leaves on the skin.
class Dabs {
public:
    Dabs(Room& room, const DabSpec& spec) : room_(room), spec_(spec) {}

    Color color;  // counts from when the emitter is next made

    /// Made whenever it is missing: a puzzle that closes takes every effect with it.
    Emitter& emitter();

    /// Lays a dab where the emitter stands, unless the last one is too fresh. Whether it did.
    bool drip();

private:
    Room& room_;
    DabSpec spec_;
    Duration last_time_{};
};

}  // namespace dovrana
