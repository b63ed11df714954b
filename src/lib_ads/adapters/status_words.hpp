#pragma once

#include "lib_ads/provider_library.hpp"

namespace dovrana::adapters {

// The types of native events.
inline constexpr std::string_view interstitial_type = "interstitial";  // skippable videos too
inline constexpr std::string_view rewarded_type = "rewardedVideo";
inline constexpr std::string_view banner_type = "banner";
inline constexpr std::string_view panel_type = "panelView";

/// For something that a network has no word for.
inline constexpr std::string_view unsaid;

// A network's word for each thing that can happen to an ad. The defaults are the usual ones.

struct InterstitialWords {
    std::string_view loaded = "loaded";
    std::string_view noads = "noads";
    std::string_view displayed = "opened";
    std::string_view closed = "closed";
    std::string_view error = unsaid;
    std::string_view clicked = "clicked";
    bool passes_info = true;  // the reason why there is no ad
};

struct RewardedWords {
    std::string_view loaded = "loaded";
    std::string_view noads = "noads";
    std::string_view displayed = "show_video_started";
    std::string_view finished = "show_video_finished";
    std::string_view error = "show_video_error";
    std::string_view aborted = "show_video_aborted";
    std::string_view closed = unsaid;
    std::string_view clicked = "clicked";
    bool passes_data = false;  // about the reward
};

struct BannerWords {
    std::string_view loaded = "loaded";
    std::string_view noads = "noads";
    std::string_view clicked = "clicked";
};

struct PanelWords {
    std::string_view loaded, noads, displayed, closed;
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
