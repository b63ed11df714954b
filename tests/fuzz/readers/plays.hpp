#pragma once

#include "fuzz/readers/sandbox.hpp"

namespace dovrana::fuzz {

bool play_session(Sandbox& sandbox);
bool play_coins(Sandbox& sandbox);
bool play_options(Sandbox& sandbox);
bool play_vacation(Sandbox& sandbox);

bool play_image(Sandbox& sandbox);

bool play_ad_settings(Sandbox& sandbox);
bool play_ad_state(Sandbox& sandbox);
bool play_house_creative(Sandbox& sandbox);
bool play_house_template(Sandbox& sandbox);

bool play_banner(Sandbox& sandbox);
bool play_carousel(Sandbox& sandbox);
bool play_privacy(Sandbox& sandbox);

}  // namespace dovrana::fuzz
