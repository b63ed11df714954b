#include "lib_ads/adapters/status_words.hpp"

namespace dovrana::adapters {
namespace {

struct Meaning {
    std::string_view word;
    std::string_view analytics;  // after the unit's prefix
    std::string_view action;     // empty: the mediator is not told
    bool success = false;
    bool passes_info = false;
    bool passes_data = false;
};

struct Unit {
    std::string_view analytics_prefix;
    Topic<MediatorEvent> topic;
    std::vector<Meaning> meanings;
};

Unit unit_of(const InterstitialWords& words) {
    return {"interstitial_",
            interstitial_event,
            {
                {words.loaded, "loaded", "preload", true},
                {words.noads, "noads", "preload", false, words.passes_info},
                {words.displayed, "displayed", "displayed"},
                {words.closed, "closed", "closed"},
                {words.error, "error", "closed"},  // a show that fails ends the ad
                {words.clicked, "clicked"},
            }};
}

Unit unit_of(const RewardedWords& words) {
    return {"rewarded_",
            video_event,
            {
                {words.loaded, "loaded", "preload", true},
                {words.noads, "noads", "preload", false},
                {words.displayed, "displayed", "displayed"},
                {words.finished, "finished", "playback_ended", true, false, words.passes_data},
                {words.error, "error", "playback_ended", false},
                {words.aborted, "aborted", "playback_ended", false},
                {words.closed, "closed", "closed"},
                {words.clicked, "clicked"},
            }};
}

Unit unit_of(const BannerWords& words) {
    return {"banner_",
            banner_event,
            {
                {words.loaded, "loaded", "show", true},
                {words.noads, "noads", "show", false},
                {words.clicked, "clicked"},
            }};
}

Unit unit_of(const PanelWords& words) {
    return {"panel_",
            panel_event,
            {
                {words.loaded, "loaded", "preload", true},
                {words.noads, "noads", "preload", false},
                {words.displayed, "displayed", "displayed"},
                {words.closed, "closed", "closed"},
            }};
}

Unit unit_of(std::string_view type, const StatusWords& words) {
    if (type == interstitial_type) return unit_of(words.interstitial);
    if (type == rewarded_type && words.rewarded) return unit_of(*words.rewarded);
    if (type == banner_type && words.banner) return unit_of(*words.banner);
    if (type == panel_type && words.panel) return unit_of(*words.panel);
    return {};
}

MediatorEvent event_of(const NativeAdEvent& native, const Meaning& meaning) {
    return {.action = std::string(meaning.action),
            .success = meaning.success,
            .info = meaning.passes_info ? native.info : std::nullopt,
            .data = meaning.passes_data ? native.data : std::nullopt,
            ._event = native};
}

}  // namespace

std::optional<Translation> translate(const NativeAdEvent& native, const StatusWords& words) {
    if (native.status == unsaid) return std::nullopt;
    const Unit unit = unit_of(native.type, words);
    for (const Meaning& meaning : unit.meanings) {
        if (meaning.word != native.status) continue;
        const bool ends_load = meaning.action == "preload" || meaning.action == "show";
        const bool told = ends_load ? words.answer_loads : !meaning.action.empty();
        return Translation{std::string(unit.analytics_prefix).append(meaning.analytics), unit.topic,
                           told ? std::optional(event_of(native, meaning)) : std::nullopt};
    }
    return std::nullopt;
}

}  // namespace dovrana::adapters
