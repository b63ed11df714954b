#include "lib_ads/adapters/status_words.hpp"

namespace dovrana::adapters {
namespace {

/// What the mediator is told of a status.
enum class Told {
    nothing,
    event,
    load_answer,  // unless the network's loads answer for themselves
};

struct Meaning {
    Word word;
    std::string_view analytics;  // after the unit's prefix
    Told told = Told::nothing;
    std::string_view action;
    bool success = false;
    bool passes_info = false;
    bool passes_data = false;
};

Meaning load_answer(Word word, std::string_view analytics, std::string_view action, bool success,
                    bool passes_info = false) {
    return {word, analytics, Told::load_answer, action, success, passes_info};
}

Meaning notice(Word word, std::string_view analytics, std::string_view action, bool success = false,
               bool passes_data = false) {
    return {word, analytics, Told::event, action, success, false, passes_data};
}

Meaning analytics_only(Word word, std::string_view analytics) {
    return {word, analytics};
}

struct Unit {
    std::string_view analytics_prefix;
    Topic<MediatorEvent> topic;
    std::vector<Meaning> meanings;
};

Unit unit_of(const InterstitialWords& words) {
    return {"interstitial_",
            interstitial_event,
            {
                load_answer(words.loaded, "loaded", "preload", true),
                load_answer(words.noads, "noads", "preload", false, words.passes_info),
                notice(words.displayed, "displayed", "displayed"),
                notice(words.closed, "closed", "closed"),
                notice(words.error, "error", "closed"),  // a show that fails ends the ad
                analytics_only(words.clicked, "clicked"),
            }};
}

Unit unit_of(const RewardedWords& words) {
    return {"rewarded_",
            video_event,
            {
                load_answer(words.loaded, "loaded", "preload", true),
                load_answer(words.noads, "noads", "preload", false),
                notice(words.displayed, "displayed", "displayed"),
                notice(words.finished, "finished", "playback_ended", true, words.passes_data),
                notice(words.error, "error", "playback_ended", false),
                notice(words.aborted, "aborted", "playback_ended", false),
                notice(words.closed, "closed", "closed"),
                analytics_only(words.clicked, "clicked"),
            }};
}

Unit unit_of(const BannerWords& words) {
    return {"banner_",
            banner_event,
            {
                load_answer(words.loaded, "loaded", "show", true),
                load_answer(words.noads, "noads", "show", false),
                analytics_only(words.clicked, "clicked"),
            }};
}

Unit unit_of(const PanelWords& words) {
    return {"panel_",
            panel_event,
            {
                load_answer(words.loaded, "loaded", "preload", true),
                load_answer(words.noads, "noads", "preload", false),
                notice(words.displayed, "displayed", "displayed"),
                notice(words.closed, "closed", "closed"),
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
    const Unit unit = unit_of(native.type, words);
    for (const Meaning& meaning : unit.meanings) {
        if (meaning.word != native.status) continue;
        const bool told = meaning.told == Told::event ||
                          (meaning.told == Told::load_answer && words.answer_loads);
        return Translation{std::string(unit.analytics_prefix).append(meaning.analytics), unit.topic,
                           told ? std::optional(event_of(native, meaning)) : std::nullopt};
    }
    return std::nullopt;
}

}  // namespace dovrana::adapters
