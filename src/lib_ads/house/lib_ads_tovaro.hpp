#pragma once

#include "lib_ads/house/creative.hpp"

namespace dovrana {
class LibAdsUtils;
}

namespace dovrana::house {

/// The outcome of a call of `init`.
struct InitEvent {
    std::string action = "initialize";
    std::string provider{provider_key};
    bool success = false;
    std::string ADID, AAID, AppId;
    std::optional<std::string> info;
};

inline constexpr Topic<InitEvent> lib_ads_event{"lib_ads_event"};

/// The provider of house ads: interstitials for our other apps, from our own server.
class LibAdsTovaro : public ProviderLibrary, private Actor {
public:
    /// The advertising identifier must be settled by now.
    LibAdsTovaro(Context& context, const LibAdsUtils& lib_ads_utils);

    void init(const InitParams& init_params) override;
    bool offers(AdOperation operation) const override;
    void perform(AdOperation operation, const Hook& hook) override;
    void onSystemEvent(AppEvent event) override;

    void load_interstitial(const Hook& hook);
    void show_interstitial();

    /// Also answers with the action "is_loaded".
    bool is_interstitial_loaded();

private:
    /// Why nothing was started, if so.
    std::optional<std::string> start();

    /// Tells the server of this installation, once a run until it has confirmed.
    void check_referrer();

    void on_adsRequest(const HouseAdEvent& event);
    void dump(const HouseAdEvent& event) const;
    bool is_ready() const { return interstitial_ && interstitial_->is_ready(); }
    void answer(MediatorEvent event);
    void log(const std::string& action) const;

    Context& context_;
    const LibAdsUtils& lib_ads_utils_;
    const AdServer server_;
    bool initialized_ = false;
    std::string installed_packages_;
    std::optional<Creative> interstitial_;
};

}  // namespace dovrana::house
