/*
 * Finds the factory for a network's key and lets it build the adapter, or returns null when no key
 * matches.
 */
#include "lib_ads/adapters/networks.hpp"

namespace dovrana::adapters {

std::unique_ptr<Adapter> make_adapter(std::string_view key, const Host& host) {
    // Each entry has the type of admob's address, so a factory with another signature would not
    // compile here.
    constexpr std::pair<std::string_view, decltype(&admob)> makers[] = {
        {"adcolony", adcolony},     {"admob", admob},
        {"applovin", applovin},     {"appodeal", appodeal},
        {"avocarrot", avocarrot},   {"chartboost", chartboost},
        {"fyber", fyber},           {"inmobi", inmobi},
        {"ironsource", ironsource}, {"kidoz", kidoz},
        {"mobvista", mobvista},     {"mytarget", mytarget},
        {"onemobile", onemobile},   {"smaato", smaato},
        {"startapp", startapp},     {"superawesome", superawesome},
        {"unityads", unityads},     {"vungle", vungle},
    };
    for (const auto& [name, make] : makers) {
        // The match is exact and case-sensitive: "admob" is found, "AdMob" is not.
        if (name == key) return make(host);
    }
    return nullptr;
}

}  // namespace dovrana::adapters
