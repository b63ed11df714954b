/*
 * Builds the mediator's parts and gives them one clock and one log, both taken from the game's
 * context.
 */
#include "lib_ads/mediation.hpp"

#include "toolkit/context.hpp"

namespace dovrana {

// `context` must be declared before `providers`, whose constructor already reads it through the
// half-built object.
Mediation::Mediation(Context& game, ProviderFactory factory)
    : context(game),
      build(game.tovaro_settings),
      lib_ads_utils(game),
      data(game),
      providers(*this, std::move(factory)),
      gate(*this),
      audio(game) {}

UnixTime Mediation::now() const {
    return context.now();
}

void Mediation::log(std::string_view message) const {
    context.debug_log("LIB_ADS_V2", message);
}

}  // namespace dovrana
