#pragma once

#include "platform/ad_plugins.hpp"

#include <memory>

namespace dovrana {

/// A desktop has no ad network and no advertising identifier. Each network's stand-in answers a
/// load, at the next poll, with that network's word for "no ad".
class NoAdPlugins : public AdPlugins, private NativeUtils {
public:
    NativeModule* load_plugin(std::string_view name) override;
    NativeUtils* load_native_utils() override { return this; }
    void load_library(std::string_view name) override;
    NativeModule* tovaroLib() override { return library_.get(); }
    std::vector<NativeAdEvent> poll() override;

private:
    class Plugin;
    class Library;

    void SetDebugMode(bool) override {}
    void requestAdvertisingId_async() override {}
    std::optional<std::string> getStoredAdvertisingId() override { return std::nullopt; }
    std::optional<std::string> get_random_UUID() override;

    std::map<std::string_view, std::unique_ptr<NativeModule>> plugins_;  // by key
    std::unique_ptr<NativeModule> library_;
    std::vector<NativeAdEvent> events_;
    std::vector<NativeAnswer> callbacks_;
};

}  // namespace dovrana
