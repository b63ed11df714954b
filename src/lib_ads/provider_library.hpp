#pragma once

#include "engine/event_bus.hpp"
#include "platform/ad_plugins.hpp"
#include "platform/application.hpp"
#include "platform/system.hpp"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dovrana {

/// How often a rewarded video may be shown under one hook name.
struct ShowLimits {
    std::optional<double> shows_per_day;
    std::optional<double> shows_per_hour;
};

/// One row of the ad settings, with the members of its `par`, as a road map keeps it.
struct Hook {
    static constexpr double default_cap = 1;

    // What providers read. An empty text is a value.
    std::optional<std::string> pid, sid, tid;
    std::optional<std::string> yAlign, size, url_params;

    // What steers the mediator.
    std::string p;       // the provider's key
    std::string p_orig;  // the key in the document, when that was another
    std::string ty;
    double pr = 0;
    double cap = default_cap;
    bool s = false;                  // it may supply the first ad of a run
    bool fpe = false;                // it must not follow an ad of its own provider
    std::optional<std::string> mid;  // rows with the same one share their count
    std::map<std::string, ShowLimits, std::less<>> limits;  // by hook name

    int displayed = 0;     // in this lap
    bool success = false;  // of the last answer, however long ago that was
    std::optional<UnixTime> last_try;
};

struct InitParams {
    std::optional<std::string> pid, sid, tid;

    /// For AdColony and Vungle, in place of `sid`: that of each of their rows, which may be none.
    std::optional<std::vector<std::string>> sids;

    // For Appodeal: the types that it has rows of.
    bool banner = false;
    bool interstitial = false;
    bool rewarded_video = false;
};

/// What a provider can be asked to do for a hook.
enum class AdOperation {
    load_interstitial,
    show_interstitial,
    load_video,  // the skippable one, which answers as an interstitial
    show_video,
    load_rewarded_video,
    show_rewarded_video,
    is_rewarded_video_ready,  // only for `offers`: it has a function of its own
    load_banner,
    show_banner,  // the mediator never asks for this one
    hide_banner,
    destroy_banner,
    load_panel,
    show_panel,
    hide_panel,
};

/// The contract between the mediator and one ad network, or our house ads. Outcomes come back only
/// as the events below, which may be dispatched from inside the call that asked for them.
class ProviderLibrary {
public:
    virtual ~ProviderLibrary() = default;

    /// Called whenever settings are applied; a network is started once a run.
    virtual void init(const InitParams& init_params) = 0;

    /// Every operation is optional, and the mediator asks only for those that are offered.
    virtual bool offers(AdOperation operation) const = 0;
    virtual void perform(AdOperation operation, const Hook& hook) = 0;

    virtual bool is_rewarded_video_ready(const Hook&) { return false; }
    virtual void onSystemEvent(AppEvent) {}
};

struct MediatorEvent {
    std::string provider;
    std::string action;    // "preload", "displayed", "closed", "playback_ended" or "show"
    bool success = false;  // with "preload", "playback_ended" and "show"
    std::optional<std::string> info;
    std::optional<std::string> data;
    std::optional<NativeAdEvent> _event;  // the cause, unless the provider made the event up
};

inline constexpr Topic<MediatorEvent> interstitial_event{"interstitial_event"};
inline constexpr Topic<MediatorEvent> video_event{"video_event"};
inline constexpr Topic<MediatorEvent> banner_event{"banner_event"};
inline constexpr Topic<MediatorEvent> panel_event{"panel_event"};

/// A network's own events are on the bus under their name, such as "AdmobEvent".
using NativeAdTopic = Topic<NativeAdEvent>;

}  // namespace dovrana
