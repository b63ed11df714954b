#pragma once

#include "engine/actor.hpp"
#include "lib_ads/settings_document.hpp"

namespace dovrana {

class Context;
class LibAdsUtils;
struct Mediation;

using ProviderFactory =
    std::function<std::unique_ptr<ProviderLibrary>(std::string_view key, Context&, LibAdsUtils&)>;

/// The providers that the settings in use name. It also carries their plug-ins' events to the bus.
class ProviderRoster : private Actor {
public:
    ProviderRoster(Mediation& mediation, ProviderFactory factory);

    /// Forgets the records. The modules, once loaded, stay for the run.
    void clear() { providers_data_.clear(); }

    /// Makes or amends the record of the row's provider.
    void enrol(const SettingsDocument::Row& row);
    void init_providers();

    bool provider_initialized(std::string_view key) const;
    bool offers(AdOperation operation, const Hook& hook) const;

    /// False when the hook's provider does not offer the operation.
    bool perform(AdOperation operation, const Hook& hook);
    bool is_rewarded_video_ready(const Hook& hook) const;
    void onSystemEvent(AppEvent event);

private:
    struct Record {
        ProviderLibrary* lib = nullptr;
        InitParams init_params;
        bool initialized = false;
    };

    ProviderLibrary* load_module(const std::string& key);
    void guarded(const Callback& call);
    void relay_native_events();

    Mediation& mediation_;
    ProviderFactory factory_;
    std::map<std::string, std::unique_ptr<ProviderLibrary>> modules_;
    std::map<std::string, Record, std::less<>> providers_data_;
};

}  // namespace dovrana
