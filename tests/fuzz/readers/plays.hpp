/*
 * Declares the functions that the table in readers() pairs up, one play and one probe for a
 * reader. The result tells only whether the input was put to use; faults travel separately, as
 * error lines in the sandbox.
 */
#pragma once

#include "fuzz/readers/sandbox.hpp"

// `play_` starts a game for the input; `probe_` tries the reader alone, on a bench.

namespace dovrana::fuzz {

bool play_table(Sandbox& sandbox);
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

// Declaring the class is enough for references, and spares this header the bench's own.
class Bench;

bool probe_table(Bench& bench);
bool probe_session(Bench& bench);
bool probe_coins(Bench& bench);
bool probe_options(Bench& bench);
bool probe_vacation(Bench& bench);

bool probe_image(Bench& bench);

bool probe_ad_settings(Bench& bench);
bool probe_ad_state(Bench& bench);
bool probe_house_creative(Bench& bench);
bool probe_house_template(Bench& bench);

bool probe_banner(Bench& bench);
bool probe_carousel(Bench& bench);
bool probe_privacy(Bench& bench);

}  // namespace dovrana::fuzz
