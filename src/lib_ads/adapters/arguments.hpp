#pragma once

#include "lib_ads/provider_library.hpp"

#include <variant>

namespace dovrana {
class Deployment;
class LibAdsUtils;
struct Settings;
}  // namespace dovrana

namespace dovrana::adapters {

/// All that the arguments of a native call are taken from, as it stands at the call.
struct Occasion {
    const Settings& settings;
    const Deployment& deployment;
    const LibAdsUtils& lib_ads_utils;
    const Hook& hook;  // at a start, it has the ids of `init_params`
    const InitParams& init_params;
};

using Source = NativeValue (*)(const Occasion&);

/// A value that depends on the occasion, or a fixed word.
using Argument = std::variant<Source, std::string_view>;

NativeValue value_of(const Argument& argument, const Occasion& occasion);

/// An empty text is present.
bool all_present(const std::vector<Source>& sources, const Occasion& occasion);

NativeValue pid(const Occasion& occasion);
NativeValue sid(const Occasion& occasion);
NativeValue tid(const Occasion& occasion);

/// The list of every row's `sid`, empty as it may be, or else the one text that stands for it.
NativeValue sids(const Occasion& occasion);

NativeValue yAlign(const Occasion& occasion);
NativeValue banner_size(const Occasion& occasion);
NativeValue orientation(const Occasion& occasion);
NativeValue test_mode(const Occasion& occasion);
NativeValue gdpr_consent(const Occasion& occasion);
NativeValue gdpr_request(const Occasion& occasion);

}  // namespace dovrana::adapters
