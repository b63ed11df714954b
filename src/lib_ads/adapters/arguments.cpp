/*
 * Supplies the arguments of native calls by reading the hook, init parameters, settings and
 * consent values when a call is made. Each source returns a NativeValue, in which std::monostate
 * stands for a missing value. all_present tests for that one state, while value_of passes it on,
 * so that the arguments after it keep their places.
 */
#include "lib_ads/adapters/arguments.hpp"

#include "lib_ads/lib_ads_utils.hpp"

#include <algorithm>

namespace dovrana::adapters {
namespace {

NativeValue if_given(const std::optional<std::string>& text) {
    return text ? NativeValue(*text) : NativeValue();
}

}  // namespace

NativeValue value_of(const Argument& argument, const Occasion& occasion) {
    if (const auto* source = std::get_if<Source>(&argument)) return (*source)(occasion);
    return std::string(std::get<std::string_view>(argument));
}

bool all_present(const std::vector<Source>& sources, const Occasion& occasion) {
    // False and an empty list of rows are present too, and with no sources at all the answer is
    // true.
    return std::none_of(sources.begin(), sources.end(), [&](Source source) {
        return std::holds_alternative<std::monostate>(source(occasion));
    });
}

NativeValue pid(const Occasion& occasion) {
    return if_given(occasion.hook.pid);
}

NativeValue sid(const Occasion& occasion) {
    return if_given(occasion.hook.sid);
}

NativeValue tid(const Occasion& occasion) {
    return if_given(occasion.hook.tid);
}

NativeValue sids(const Occasion& occasion) {
    const auto& list = occasion.init_params.sids;
    return list ? *list : sid(occasion);
}

NativeValue yAlign(const Occasion& occasion) {
    // Falls back to a text, so that the result is never missing; Appodeal's position relies on it
    // being a string.
    return occasion.hook.yAlign.value_or("top");
}

NativeValue banner_size(const Occasion& occasion) {
    return occasion.hook.size.value_or("small");
}

NativeValue orientation(const Occasion& occasion) {
    const std::string& set = occasion.settings.orientation;
    return set.empty() ? "portrait" : set;
}

NativeValue test_mode(const Occasion& occasion) {
    return occasion.settings.ads_test_mode;
}

NativeValue gdpr_consent(const Occasion& occasion) {
    return occasion.lib_ads_utils.gdpr_consent;
}

NativeValue gdpr_request(const Occasion& occasion) {
    return occasion.lib_ads_utils.gdpr_request;
}

}  // namespace dovrana::adapters
