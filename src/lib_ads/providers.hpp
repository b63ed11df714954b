#pragma once

#include "lib_ads/provider_library.hpp"

#include <memory>
#include <string_view>

namespace dovrana {

class Context;
class LibAdsUtils;

/// Loads the module "lib_ads.lib_ads_" and the key. Null for a key that names none.
/// The mediator asks once a run for each key, keeps what it gets, and each frame puts the events
/// of `AdPlugins::poll` on the bus.
std::unique_ptr<ProviderLibrary> make_provider(std::string_view key, Context& context,
                                               LibAdsUtils& lib_ads_utils);

}  // namespace dovrana
