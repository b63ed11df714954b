/*
 * Refuses ad requests while keeping the timing of a real network: an answer is queued during the
 * call and delivered by a later poll. A name given to `load_plugin` is looked up among the senders
 * and yields a `Plugin` kept for that key. `Library` reaches the same code by function name,
 * through a `Plugin` made for the one call. Both write into the host's `events_` and `callbacks_`,
 * which `poll` empties. The random UUID stands apart and touches none of this.
 */
#include "platform/no_ad_plugins.hpp"

#include <algorithm>
#include <random>
#include <utility>

namespace dovrana {
namespace {

// The table fills the fields by position, so their order matters. An entry that skips one, as
// kidoz skips `library_function`, has to name its fields.
struct Sender {
    std::string_view key;
    std::string_view event_name;  // empty: it is only ever asked what it has cached
    std::string_view library_function;
    std::string_view no_ad = "noads";
};

constexpr Sender senders[] = {
    {"adcolony", "AdColonyEvent"},
    {"admob", "AdmobEvent", "Admob"},
    {"applovin", "ApplovinEvent"},
    {"appodeal"},
    {"avocarrot", "AvocarrotEvent"},
    {"chartboost", "ChartboostEvent", "Chartboost"},
    {"fyber", "FyberEvent", "Fyber"},
    {"inmobi", "InMobiEvent"},
    {"ironsource", "IronsourceEvent"},
    {.key = "kidoz", .event_name = "KidozEvent", .no_ad = "failed"},
    {"mobvista", "MobvistaEvent"},
    {"mytarget", "MyTargetEvent"},
    {"onemobile", "OnemobileEvent"},
    {"smaato", "SmaatoEvent"},
    {"startapp", "StartAppEvent"},
    {"superawesome", "SuperawesomeEvent"},
    {"unityads", "UnityAdsEvent"},
    {"vungle", "VungleEvent"},
};

// Which ad type a request is reported as. A request that is not in the table raises no event,
// though its callbacks are still answered.
struct Load {
    std::string_view request;
    std::string_view type;
};

constexpr Load loads[] = {
    {"load", "interstitial"},
    {"load_interstitial", "interstitial"},
    {"load_skippable_video", "interstitial"},
    {"load_video", "rewardedVideo"},
    {"load_banner", "banner"},
    {"create_banner", "banner"},
};

/// Null when there is none.
const Sender* find_sender(std::string_view Sender::*field, std::string_view value) {
    // Most entries leave `library_function` empty, so an empty value would match the first of
    // those. The return below turns that into null.
    const auto* found = std::find_if(std::begin(senders), std::end(senders),
                                     [&](const Sender& sender) { return sender.*field == value; });
    return value.empty() || found == std::end(senders) ? nullptr : found;
}

}  // namespace

/// Whatever is asked of it, the answer is no.
class NoAdPlugins::Plugin : public NativeModule {
public:
    Plugin(NoAdPlugins& host, const Sender& sender) : host_(host), sender_(sender) {}

    bool offers(std::string_view) const override { return true; }

    // Nothing is called back from here: the event and the callbacks wait in the host, so the
    // caller is never re-entered while it is still asking. The false returned says nothing about
    // the queued answer.
    NativeValue call(std::string_view request, const NativeArguments& arguments) override {
        const auto* load = std::find_if(std::begin(loads), std::end(loads),
                                        [&](const Load& each) { return each.request == request; });
        if (load != std::end(loads)) {
            host_.events_.push_back({std::string(sender_.event_name), std::string(sender_.key),
                                     std::string(load->type), std::string(sender_.no_ad)});
        }
        for (const NativeValue& argument : arguments) {
            if (const auto* callback = std::get_if<NativeAnswer>(&argument)) {
                host_.callbacks_.push_back(*callback);
            }
        }
        return false;
    }

private:
    NoAdPlugins& host_;
    const Sender& sender_;
};

/// Takes a network's commands as its plug-in would. It knows of no installed packages.
class NoAdPlugins::Library : public NativeModule {
public:
    explicit Library(NoAdPlugins& host) : host_(host) {}

    bool offers(std::string_view function) const override {
        return find_sender(&Sender::library_function, function) != nullptr;
    }

    NativeValue call(std::string_view function, const NativeArguments& arguments) override {
        const Sender* sender = find_sender(&Sender::library_function, function);
        // The first argument is the command, and the whole list is passed on, so that callbacks
        // further along are found too. With no arguments, or a first one that is no string,
        // nothing is queued.
        const auto* command = arguments.empty() ? nullptr : std::get_if<std::string>(&arguments[0]);
        if (!sender || !command) return {};
        // A passing `Plugin` will do, since what it records is stored in the host.
        return Plugin(host_, *sender).call(*command, arguments);
    }

private:
    NoAdPlugins& host_;
};

NativeModule* NoAdPlugins::load_plugin(std::string_view name) {
    // Only what follows the last dot counts: "x.admob" gives "admob". Without a dot `rfind`
    // returns npos, and adding 1 wraps to 0, which keeps the whole name.
    const Sender* sender = find_sender(&Sender::key, name.substr(name.rfind('.') + 1));
    if (!sender) return nullptr;
    // The map's key is a view into the constant table, not into `name`, so it stays valid after
    // the call. The pointer returned belongs to the map.
    auto& plugin = plugins_[sender->key];
    if (!plugin) plugin = std::make_unique<Plugin>(*this, *sender);
    return plugin.get();
}

void NoAdPlugins::load_library(std::string_view) {
    if (!library_) library_ = std::make_unique<Library>(*this);
}

// Both queues are emptied before a callback runs. One that asks for another ad thus adds to the
// next poll's answers, and does not change the list being walked.
std::vector<NativeAdEvent> NoAdPlugins::poll() {
    auto events = std::exchange(events_, {});
    for (const NativeAnswer& callback : std::exchange(callbacks_, {})) callback(false);
    return events;
}

std::optional<std::string> NoAdPlugins::get_random_UUID() {
    constexpr std::string_view digits = "0123456789abcdef";
    std::random_device random;
    std::string uuid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : uuid) {
        if (c == 'x') c = digits[random() % 16];
        // A digit put in for an "x" is never "y", so this does not touch it again. The variant
        // digit is one of 8, 9, a and b: a random 6 gives 8 + 2, hence "a".
        if (c == 'y') c = digits[8 + random() % 4];
    }
    return uuid;
}

}  // namespace dovrana
