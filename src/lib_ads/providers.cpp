/*
 * Chooses the module for a provider key: our house ads are built here, and any other key goes on
 * to the adapters.
 */
#include "lib_ads/providers.hpp"

#include "lib_ads/adapters/networks.hpp"
#include "lib_ads/house/lib_ads_tovaro.hpp"

namespace dovrana {

std::unique_ptr<ProviderLibrary> make_provider(std::string_view key, Context& context,
                                               LibAdsUtils& lib_ads_utils) {
    if (key == house::provider_key) {
        return std::make_unique<house::LibAdsTovaro>(context, lib_ads_utils);
    }
    return adapters::make_adapter(key, {context, lib_ads_utils});
}

}  // namespace dovrana
