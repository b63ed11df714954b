/*
 * Keeps a record for each provider key that the settings name, and passes the mediator's requests
 * on to the modules behind them. The rows are enrolled first, since `init_providers` starts the
 * modules with the ids gathered by then. Records and modules live in separate maps: `clear` drops
 * the records, while the modules they point to stay loaded and are found again by key.
 */
#include "lib_ads/provider_roster.hpp"

#include "lib_ads/mediation.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

/// Most networks start with the ids of their first row. These need to know of the others too.
void amend(InitParams& params, const SettingsDocument::Row& row) {
    const std::string& provider = row.hook.p;
    const std::string& type = row.hook.ty;
    if (provider == "appodeal") {
        params.banner |= type == "banner";
        params.interstitial |= type == "interstitial";
        params.rewarded_video |= type == "rewarded_video";
    } else if (provider == "adcolony" || provider == "vungle") {
        // Made even for a row without a `sid`, so the provider gets an empty list rather than
        // none.
        if (!params.sids) params.sids.emplace();
        if (row.ids.sid) params.sids->push_back(*row.ids.sid);
    } else if (provider == "admob" && type == "interstitial") {
        // Replaces the ids of whichever row made the record. With several interstitial rows, the
        // last one enrolled counts.
        params = row.ids;
    }
}

}  // namespace

ProviderRoster::ProviderRoster(Mediation& mediation, ProviderFactory factory)
    : Actor(mediation.context.engine()), mediation_(mediation), factory_(std::move(factory)) {
    on_frame([this] { relay_native_events(); });
}

void ProviderRoster::enrol(const SettingsDocument::Row& row) {
    // A key that is already there keeps its record, so module and first ids come from the first
    // row, and later rows can only amend them.
    const auto [entry, is_new] = providers_data_.try_emplace(row.hook.p);
    Record& record = entry->second;
    if (is_new) record = {.lib = load_module(row.hook.p), .init_params = row.ids};
    amend(record.init_params, row);
}

void ProviderRoster::init_providers() {
    for (auto& entry : providers_data_) {
        Record& record = entry.second;
        if (record.lib) {
            // The flag is set after `init` returns, so one that throws leaves the provider
            // uninitialized and its hooks are passed over.
            guarded([&] {
                record.lib->init(record.init_params);
                record.initialized = true;
            });
        }
        mediation_.log(
            (record.initialized ? "initializing provider: " : "provider initialization failed: ") +
            entry.first);
    }
}

bool ProviderRoster::provider_initialized(std::string_view key) const {
    const auto found = providers_data_.find(key);
    return found != providers_data_.end() && found->second.initialized;
}

bool ProviderRoster::offers(AdOperation operation, const Hook& hook) const {
    // `at` throws for a key without a record, so the hook must come from rows that were enrolled.
    // A provider whose module could not be loaded has a record with a null `lib`, and offers
    // nothing.
    const ProviderLibrary* lib = providers_data_.at(hook.p).lib;
    return lib && lib->offers(operation);
}

bool ProviderRoster::perform(AdOperation operation, const Hook& hook) {
    if (!offers(operation, hook)) return false;
    guarded([&] { providers_data_.at(hook.p).lib->perform(operation, hook); });
    // True tells that the provider was asked, not that it succeeded: the outcome comes as an
    // event.
    return true;
}

bool ProviderRoster::is_rewarded_video_ready(const Hook& hook) const {
    // `offers` has to come first, as it keeps a null `lib` from being called.
    return offers(AdOperation::is_rewarded_video_ready, hook) &&
           providers_data_.at(hook.p).lib->is_rewarded_video_ready(hook);
}

void ProviderRoster::onSystemEvent(AppEvent event) {
    // Goes by the records, so a module that is loaded but not named by the settings in use hears
    // nothing.
    for (const auto& entry : providers_data_) {
        if (ProviderLibrary* lib = entry.second.lib) guarded([&] { lib->onSystemEvent(event); });
    }
}

ProviderLibrary* ProviderRoster::load_module(const std::string& key) {
    // A null stays in the map when the factory knows no such key or throws, and the factory is
    // asked again when a new record needs that key.
    auto& module = modules_[key];
    if (!module) {
        guarded([&] { module = factory_(key, mediation_.context, mediation_.lib_ads_utils); });
    }
    return module.get();
}

/// One provider's fault is reported, and stops neither the others nor the scene that asked.
void ProviderRoster::guarded(const Callback& call) {
    engine().supervisor.guard("an ad provider", call);
}

void ProviderRoster::relay_native_events() {
    for (const NativeAdEvent& event : engine().platform.plugins.ads->poll()) {
        engine().events.dispatch(NativeAdTopic{event.name}, event);
    }
}

}  // namespace dovrana
