#include "lib_ads/lib_ads_config.hpp"

#include "toolkit/settings.hpp"

#include <algorithm>

namespace dovrana {
namespace {

constexpr bool on = true;
constexpr bool off = false;

struct Availability {
    std::string_view key;
    bool play, amazon, itunes;

    bool at(Target store) const {
        return (store == Target::play && play) || (store == Target::amazon && amazon) ||
               (store == Target::itunes && itunes);
    }
};

// clang-format off
constexpr Availability provider_table[] = {
    // key           play amazon itunes
    {"tovaro",       on,  on,    on},
    {"adcolony",     off, on,    on},
    {"admob",        on,  on,    on},
    {"applovin",     on,  on,    on},
    {"avocarrot",    off, off,   off},
    {"chartboost",   off, off,   off},
    {"fyber",        off, off,   off},
    {"inmobi",       on,  off,   on},
    {"ironsource",   on,  off,   on},
    {"kidoz",        off, off,   on},
    {"mobvista",     off, off,   on},
    {"mytarget",     on,  off,   on},
    {"onemobile",    off, off,   off},
    {"smaato",       off, off,   off},
    {"startapp",     off, off,   off},
    {"superawesome", on,  off,   on},
    {"unityads",     on,  off,   on},
    {"vungle",       off, off,   on},
};
// clang-format on

}  // namespace

bool in_provider_set(std::string_view key, const Settings& build) {
    const std::string& mode = build.ads_provider_mode;
    if (mode == "fyber") return key == "fyber" || key == "admob";
    if (mode == "appodeal") return key == "appodeal" || key == "chartboost";
    return mode == "config" && std::any_of(std::begin(provider_table), std::end(provider_table),
                                           [&](const Availability& row) {
                                               return row.key == key &&
                                                      row.at(build.targetPlatform);
                                           });
}

}  // namespace dovrana
