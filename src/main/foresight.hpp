#pragma once

namespace dovrana {

class Scenes;

/// Tells the scenes which pictures each shows and where it leads, so that none is waited for.
void foresee_pictures(Scenes& scenes);

}  // namespace dovrana
