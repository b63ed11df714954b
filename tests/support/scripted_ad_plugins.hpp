#pragma once

#include "platform/ad_plugins.hpp"

#include <memory>
#include <set>

namespace dovrana {

/// Native ad components that note what they are told and answer as a test has arranged. A module
/// goes by the last word of its name, the library by "tovaroLib", a function by "module.function".
class ScriptedAdPlugins : public AdPlugins, private NativeUtils {
public:
    /// One line for each call, in order: "admob.load_interstitial(\"id\", false, nil, callback)".
    std::vector<std::string> calls;

    /// What a function returns. A boolean also goes to its callback, at the next poll.
    std::map<std::string, NativeValue> results;

    std::set<std::string> missing;  // modules that do not load, and functions that are not offered
    bool has_library = false;
    std::optional<std::string> advertising_id;
    std::optional<std::string> uuid = "00000000-0000-4000-8000-000000000000";

    /// It arrives at the next poll: on the bus, or at the listener that a plug-in was handed.
    void send(NativeAdEvent event) { events_.push_back(std::move(event)); }
    void send_to_listener(NativeAdEvent event);

    std::vector<std::string> take_calls();

    NativeModule* load_plugin(std::string_view name) override;
    NativeUtils* load_native_utils() override { return this; }
    void load_library(std::string_view name) override;
    NativeModule* tovaroLib() override { return has_library ? module("tovaroLib") : nullptr; }
    std::vector<NativeAdEvent> poll() override;

private:
    class Module;

    void SetDebugMode(bool debug) override { call("nativeutils.SetDebugMode", {debug}); }
    void requestAdvertisingId_async() override { call("nativeutils.requestAdvertisingId_async"); }
    std::optional<std::string> getStoredAdvertisingId() override { return advertising_id; }
    std::optional<std::string> get_random_UUID() override { return uuid; }

    NativeModule* module(const std::string& name);
    NativeValue call(const std::string& function, const NativeArguments& arguments = {});

    std::map<std::string, std::unique_ptr<NativeModule>> modules_;
    std::vector<NativeAdEvent> events_;
    std::vector<std::function<void()>> due_;
    NativeListener listener_;
};

}  // namespace dovrana
