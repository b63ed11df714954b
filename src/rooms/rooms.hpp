/*
 * Declares the call that registers the treatment rooms' scenes with a clinic.
 */
#pragma once

namespace dovrana {

struct Clinic;

void define_room_scenes(Clinic& clinic);

}  // namespace dovrana
