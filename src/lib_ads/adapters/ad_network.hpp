#pragma once

#include "lib_ads/adapters/arguments.hpp"
#include "lib_ads/adapters/status_words.hpp"

namespace dovrana::adapters {

/// What an adapter loads to reach its network on a kind of target. Our own plug-ins, and the
/// library on a phone, come only with a native build.
enum class Route { none, plugin, library };

struct Routes {
    Route ios = Route::plugin;
    Route android = Route::plugin;
    Route windows = Route::none;
    std::string_view library_function;  // the one of `tovaroLib` that takes the network's commands
    std::string_view public_plugin;     // the network's own, which serves on every target instead
};

inline constexpr Routes android_only{.ios = Route::none};

/// A function of the plug-in, or a command to the library.
struct Call {
    std::string_view name;  // empty: there is no call
    std::vector<Argument> arguments;
    std::vector<Source> only_with;
};

/// Passes the hook's `sid`, and is not made without one.
inline Call with_sid(std::string_view name) {
    return {.name = name, .arguments = {sid}, .only_with = {sid}};
}

/// Which `init` is the one that counts. All later ones do nothing.
enum class Counts { first, first_with_ids, first_with_ids_and_plugin };

struct Start {
    std::vector<Source> ids;  // without these the network is not started
    Counts counts = Counts::first;
    bool reported_without_ids = true;
    bool listens_without_plugin = true;
    std::vector<Call> calls;
    Call command;
};

/// How a network does one operation. It offers those that have a `call`. An operation is done in
/// this order: its debug line; `needs`; its analytics action; the ids that its `call` is made
/// only with, without which nothing is asked either; whether the plug-in has the call; readiness;
/// then the call and the command.
struct Step {
    std::vector<Source> needs;    // without these nothing is done, nor reported
    Call ready;                   // the plug-in has to answer this with true
    bool if_video_ready = false;  // so has `is_rewarded_video_ready`
    Call call;
    Call command;
    std::string_view reported_as;  // in place of the operation's usual analytics action

    // Debug lines
    bool announced = true;          // false: the network's own code writes the line instead
    std::string_view announced_as;  // in place of the operation's name
    std::vector<Argument> refusal;  // the pieces of the line for "not ready", if it writes one

    /// The plug-in may lack the call: without it, or without any plug-in, the step says so and
    /// does nothing more. Otherwise a plug-in without the call is silently passed by, and a
    /// network without a plug-in goes on to its readiness and its command.
    bool may_be_missing = false;
};

/// `is_rewarded_video_ready` answers with the outcome of the last rewarded load, until a show.
struct Remembered {};
inline constexpr Remembered remembered{};

/// All in which one ad network differs from the others, short of code.
struct AdNetwork {
    std::string_view key;
    std::string_view event_name;  // empty: its events do not come by the bus
    std::string_view dump_label;  // in place of "KEY ADS EVENT:"
    bool checks_sender = true;
    bool takes_system_events = true;
    Routes routes;
    StatusWords words;

    Start init;
    Step load_interstitial, show_interstitial;
    Step load_video, show_video;
    Step load_rewarded_video, show_rewarded_video;
    std::variant<Call, Remembered> is_rewarded_video_ready;  // a question, false without a plug-in
    Step load_banner, show_banner, hide_banner, destroy_banner;
};

}  // namespace dovrana::adapters
