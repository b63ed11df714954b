#pragma once

#include "engine/color.hpp"

#include <map>
#include <string>

namespace dovrana {

/// A named effect on a fill. It is worked into the pixels once, so it costs nothing per frame.
///
///     "blur"        Gaussian; "horizontal" and "vertical" are its reach in content units (8),
///                   also known as "horizontal.size" and "vertical.size"
///     "grayscale", "sepia", "invert"   "intensity" from 0 to 1 (1)
///     "brightness"  "intensity" from -1 to 1 is added (0)
///     "contrast", "saturate"   "intensity" is a factor from 0 to 8 (1)
struct Filter {
    std::string name;
    std::map<std::string, float, std::less<>> params;

    static Filter blur(float reach) {
        return {"blur", {{"horizontal", reach}, {"vertical", reach}}};
    }

    // Both answer false, and change nothing, for a name that no filter has.
    bool apply(Color& color) const;

    /// A blurred bitmap may come back with fewer pixels.
    bool apply(Bitmap& bitmap, float pixels_per_unit) const;
};

}  // namespace dovrana
