#pragma once

#include "lib_ads/ad_audio.hpp"
#include "lib_ads/frequency_gate.hpp"
#include "lib_ads/lib_ads_utils.hpp"
#include "lib_ads/provider_roster.hpp"
#include "lib_ads/state_file.hpp"

namespace dovrana {

/// What the parts of the mediator share.
struct Mediation {
    Mediation(Context& game, ProviderFactory factory);

    Context& context;
    const Settings& build;
    LibAdsUtils lib_ads_utils;
    StateFile data;
    ProviderRoster providers;
    FrequencyGate gate;
    AdAudio audio;

    bool initialized = false;
    bool settings_applied = false;  // since the last start

    /// Whether the build shows any ad at all.
    bool ads_are_on() const { return build.showAds || build.force_show_rewarded; }

    UnixTime now() const;
    void log(std::string_view message) const;
};

}  // namespace dovrana
