#pragma once

#include "engine/actor.hpp"
#include "lib_ads/adapters/ad_network.hpp"
#include "lib_ads/lib_ads_utils.hpp"

namespace dovrana::adapters {

struct Host {
    Context& context;
    const LibAdsUtils& lib_ads_utils;
};

/// Keeps the provider contract for the network that a table describes: operations become native
/// calls, and native events the mediator's. Making one chooses its route.
class Adapter : public ProviderLibrary, public Actor {
public:
    Adapter(const Host& host, AdNetwork table);

    void init(const InitParams& init_params) final;
    bool offers(AdOperation operation) const final;
    void perform(AdOperation operation, const Hook& hook) final { attempt(operation, hook); }
    bool is_rewarded_video_ready(const Hook& hook) final;
    void onSystemEvent(AppEvent event) final;

    /// `perform`, with the answer whether the network was asked to do it.
    bool attempt(AdOperation operation, const Hook& hook);

protected:
    // Where a network puts the code that is its own.

    /// In the one `init` that counts.
    virtual void start(const Occasion& occasion);

    /// Once an operation has been accepted and reported.
    virtual bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion);

    /// Before one of the network's own events is translated.
    virtual void hear(const NativeAdEvent&) {}
    virtual void react(AppEvent) {}

    void on_adsRequest(const NativeAdEvent& event);

    bool has_plugin() const { return plugin_ != nullptr; }
    bool plugin_offers(std::string_view function) const;
    bool on_library_route() const { return library() != nullptr; }
    bool on_itunes() const { return settings().targetPlatform == Target::itunes; }
    const Settings& settings() const;

    // Each does nothing off its route, and is true when the native side answers true.
    bool call(std::string_view function, const NativeArguments& arguments = {});
    bool call(const Call& function, const Occasion& occasion);
    bool command(std::string_view name, NativeArguments arguments = {});
    bool command(const Call& order, const Occasion& occasion);

    /// An answer to the mediator that no native event has caused.
    void answer(Topic<MediatorEvent> topic, std::string action, bool success);

    void log(std::string_view action) const;
    void debug_log(std::string_view message) const;
    void debug_log(std::string_view start, bool answer) const;
    void dump(const NativeList& list, const std::string& label) const;

    const AdNetwork network;
    bool rewarded_video_preloaded = false;

private:
    void choose_route();
    bool is_ready(const Step& step, const Occasion& occasion);
    NativeModule* library() const;
    Occasion occasion_of(const Hook& hook) const;
    void dump(const NativeAdEvent& event) const;

    Context& context_;
    const LibAdsUtils& lib_ads_utils_;
    AdPlugins& plugins_;
    NativeModule* plugin_ = nullptr;
    InitParams init_params_;
    bool initialized_ = false;
};

}  // namespace dovrana::adapters
