/*
 * Declares the one call that makes the minigames known to a clinic.
 */
#pragma once

namespace dovrana {

struct Clinic;

void define_minigame_scenes(Clinic& clinic);

}  // namespace dovrana
