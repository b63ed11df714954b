#include "lib_ads/providers.hpp"

namespace dovrana {

std::unique_ptr<ProviderLibrary> make_provider(std::string_view, Context&, LibAdsUtils&) {
    return nullptr;
}

}  // namespace dovrana
