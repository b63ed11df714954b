#pragma once

#include "lib_ads/provider_library.hpp"

namespace dovrana::adapters {

// The types of native events.
inline constexpr std::string_view interstitial_type = "interstitial";  // skippable videos too
inline constexpr std::string_view rewarded_type = "rewardedVideo";
inline constexpr std::string_view banner_type = "banner";
inline constexpr std::string_view panel_type = "panelView";

/// A network's word for something, or `unsaid` when it has none: then no status means it.
using Word = std::optional<std::string_view>;
inline constexpr std::nullopt_t unsaid = std::nullopt;

// A network's word for each thing that can happen to an ad. The defaults are the usual ones.

struct InterstitialWords {
    Word loaded = "loaded";
    Word noads = "noads";
    Word displayed = "opened";
    Word closed = "closed";
    Word error = unsaid;
    Word clicked = "clicked";
    bool passes_info = true;  // the reason why there is no ad
};

struct RewardedWords {
    Word loaded = "loaded";
    Word noads = "noads";
    Word displayed = "show_video_started";
    Word finished = "show_video_finished";
    Word error = "show_video_error";
    Word aborted = "show_video_aborted";
    Word closed = unsaid;
    Word clicked = "clicked";
    bool passes_data = false;  // about the reward
};

struct BannerWords {
    Word loaded = "loaded";
    Word noads = "noads";
    Word clicked = "clicked";
};

struct PanelWords {
    Word loaded, noads, displayed, closed;
};

struct StatusWords {
    InterstitialWords interstitial;
    std::optional<RewardedWords> rewarded = RewardedWords{};
    std::optional<BannerWords> banner;
    std::optional<PanelWords> panel;
    bool answer_loads = true;  // otherwise `loaded` and `noads` are only for analytics
};

/// What a native event means to us.
struct Translation {
    std::string analytics_action;
    Topic<MediatorEvent> topic;
    std::optional<MediatorEvent> event;  // without its provider; none for a click
};

/// Nothing for a type or a status that the network has no word for.
std::optional<Translation> translate(const NativeAdEvent& native, const StatusWords& words);

}  // namespace dovrana::adapters
