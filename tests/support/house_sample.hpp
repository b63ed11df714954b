#pragma once

#include <utility>

namespace dovrana {

/// A house ad made of the game's own pictures, under the names that its template gives them.
inline constexpr std::pair<const char*, const char*> house_sample_pictures[] = {
    {"back", "images/ui/bg_splesh"},
    {"close", "images/ui/button_x_exit"},
    {"logo", "images/ui/logo"},
    {"play", "images/ui/button_play"}};

/// A poster for a tall screen: the logo, a band with the rating, and a play button, over a blurred
/// background, with a close button in the corner.
inline constexpr const char* house_sample_layout = R"({
  "blocks": [{"h": 60}, {"h": "190"}, {"h": 50}, {}],
  "items": {
    "back": {"asset": "back", "layer": "back", "w": 360, "h": 570, "blur": 12, "touch_id": "block"},
    "logo": {"asset": "logo", "w": 282, "h": 172, "position": "relative", "block": 2,
             "block_align": true},
    "band": {"type": "rect", "h": 50, "color": [0.16, 0.2, 0.4, 0.85], "position": "relative",
             "block": 3, "top": true},
    "rating": {"type": "rating", "z": 2, "position": "relative", "block": 3, "stars_scale": 1.3,
               "stars_max_x": 123, "text_min_x": 140, "font_size": 18, "font_color": [1, 1, 1]},
    "play": {"asset": "play", "w": 130, "h": 130, "position": "relative", "block": 4,
             "block_align": true, "touch_id": "action"},
    "close": {"asset": "close", "layer": "front", "w": 40, "h": 40, "position": "relative",
              "right": true, "top": true, "offset_x": -8, "offset_y": 8, "touch_id": "close"}
  }})";

}  // namespace dovrana
