#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dovrana {

/// What a network reports about a load or a show. Any field may hold anything.
struct NativeAdEvent {
    std::string name;      // such as "AdmobEvent"
    std::string provider;  // such as "admob"
    std::string type;      // "interstitial", "banner", "rewardedVideo"...
    std::string status;    // the network's own word; some call it the phase
    std::optional<std::string> info;
    std::optional<std::string> data;  // about a reward

    bool operator==(const NativeAdEvent&) const = default;
};

using NativeList = std::vector<std::string>;
using NativeOptions = std::map<std::string, std::variant<bool, std::string, NativeList>>;

// These are only ever called from `AdPlugins::poll`.
using NativeAnswer = std::function<void(bool)>;
using NativeListener = std::function<void(const NativeAdEvent&)>;

/// An argument or a result. The first alternative is an absent one.
using NativeValue = std::variant<std::monostate, bool, int, std::string, NativeList, NativeOptions,
                                 NativeAnswer, NativeListener>;
using NativeArguments = std::vector<NativeValue>;

/// A network's plug-in, or our native library. Each has functions of its own, hence calls by name.
class NativeModule {
public:
    virtual ~NativeModule() = default;

    virtual bool offers(std::string_view function) const = 0;

    /// Returns at once. A function that is not offered does nothing.
    virtual NativeValue call(std::string_view function, const NativeArguments& arguments = {}) = 0;
};

/// The plug-in "plugin.tovaro.nativeutils".
class NativeUtils {
public:
    virtual ~NativeUtils() = default;

    virtual void SetDebugMode(bool debug) = 0;
    virtual void requestAdvertisingId_async() = 0;

    /// Nothing until the identifier is known, and on a device that has none.
    virtual std::optional<std::string> getStoredAdvertisingId() = 0;
    virtual std::optional<std::string> get_random_UUID() = 0;
};

/// The native side of advertising. What it hands out lives as long as it does.
class AdPlugins {
public:
    virtual ~AdPlugins() = default;

    /// By its full name, such as "plugin.tovaro.lib_ads.admob". Null when the build lacks it.
    virtual NativeModule* load_plugin(std::string_view name) = 0;
    virtual NativeUtils* load_native_utils() = 0;

    /// Makes the module of this name, "lib_tovaro_win" or "tovaroLib", the native library.
    virtual void load_library(std::string_view name) = 0;

    /// Null until it is loaded, by us or by the native side: ask before each call.
    virtual NativeModule* tovaroLib() = 0;

    /// Runs the callbacks that are due, and gives the events since the last call.
    virtual std::vector<NativeAdEvent> poll() = 0;

    /// The ids of the installed packages, each followed by ";", if the library can tell.
    std::optional<std::string> installed_packages() {
        NativeModule* library = tovaroLib();
        if (!library || !library->offers("Packages")) return std::nullopt;
        const NativeValue answer = library->call("Packages", {std::string("get")});
        const auto* packages = std::get_if<std::string>(&answer);
        return packages ? std::optional(*packages) : std::nullopt;
    }
};

}  // namespace dovrana
