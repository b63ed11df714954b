/*
 * Answers the game's calls for ads with nothing: no modules, no events and no stored identifier.
 * The class is its own `NativeUtils`, inherited privately, so outside callers reach those methods
 * through the pointer that `load_native_utils` returns.
 */
#pragma once

#include "platform/ad_plugins.hpp"

namespace dovrana::desktop {

/// A desktop has no ad network and no advertising identifier.
class NoAdPlugins : public AdPlugins, private NativeUtils {
public:
    NativeModule* load_plugin(std::string_view) override { return nullptr; }
    NativeUtils* load_native_utils() override { return this; }
    void load_library(std::string_view) override {}
    NativeModule* tovaroLib() override { return nullptr; }
    std::vector<NativeAdEvent> poll() override { return {}; }

private:
    void SetDebugMode(bool) override {}
    void requestAdvertisingId_async() override {}
    std::optional<std::string> getStoredAdvertisingId() override { return std::nullopt; }
    std::optional<std::string> get_random_UUID() override;
};

}  // namespace dovrana::desktop
