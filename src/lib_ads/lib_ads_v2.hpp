#pragma once

#include "lib_ads/advertising_id.hpp"
#include "lib_ads/providers.hpp"
#include "lib_ads/settings_source.hpp"
#include "lib_ads/units/interstitials.hpp"
#include "lib_ads/units/rewarded_videos.hpp"
#include "toolkit/ad_mediator.hpp"

#include <array>

namespace dovrana {

struct LibAdsEvent {
    std::string result;  // "initialized" or "ads_disabled"
    std::string info;    // why they are disabled
    std::string phase = "init";
};

inline constexpr Topic<LibAdsEvent> lib_ads_v2_event{"lib_ads_v2_event"};

/// The ad mediator. It starts itself five seconds after it is made, applies the ad settings, and
/// from then on keeps an ad of each unit loaded. No call waits: outcomes are events on the bus.
class LibAds : public AdMediator, private Actor {
public:
    struct DebugParams {
        std::string download_settings_url;  // without the query
        bool get_remote_settings_disabled = false;
        bool skip_simulator_check = false;
    };

    explicit LibAds(Context& context, ProviderFactory factory = make_provider);

    void init();

    /// Applies the document in use: every road map starts over.
    void on_settings_updated();

    const LibAdsUtils& lib_ads_utils() const { return mediation_.lib_ads_utils; }

    bool show_interstitial(std::string_view hook_name, bool force = false,
                           bool disable_panel_on_next_show = false) override {
        return interstitials_.show_interstitial(hook_name, force, disable_panel_on_next_show);
    }
    void preload_interstitial() { interstitials_.preload_interstitial(); }
    bool is_interstitial_available() { return interstitials_.is_interstitial_available(); }
    bool change_scene(std::string_view hook_name) { return interstitials_.change_scene(hook_name); }

    void preload_video() { videos_.preload_video(); }
    void show_video(std::string_view hook_name = {}) { videos_.show_video(hook_name); }
    bool is_video_ready(std::string_view hook_name = {}, bool check_only = false) {
        return videos_.is_video_ready(hook_name, check_only);
    }
    bool check_is_video_ready(std::string_view hook_name = {}) {
        return is_video_ready(hook_name, /*check_only=*/true);
    }

    bool show_banner(bool next = false, bool keep_state = false) override {
        return banners_.show_banner(next, keep_state);
    }
    void hide_banner(bool destroy = false, bool keep_state = false) override {
        banners_.hide_banner(destroy, keep_state);
    }
    void show_admob_banner(bool shown);

    bool preload_panel(bool next = false) { return panels_.preload_panel(next); }
    bool show_panel(bool hide_flag = false, bool keep_state = false) {
        return panels_.show_panel(hide_flag, keep_state);
    }
    void hide_panel(bool keep_state = false) { panels_.hide_panel(keep_state); }
    bool load_kidoz_panel(bool hide_flag = false, bool keep_state = false) {
        return show_panel(hide_flag, keep_state);
    }
    void hide_kidoz_panel(bool keep_state = false) { hide_panel(keep_state); }

    // These two do nothing but in a debug build.
    void set_debug_params(DebugParams params);

    /// Puts a column of buttons for the operations above on the screen, the first at that place.
    void test(float x, float y);

private:
    std::array<AdUnit*, 4> units() { return {&banners_, &interstitials_, &videos_, &panels_}; }

    /// Why the mediator does not start. Empty when it does.
    std::string refusal() const;
    void start();
    void cancel_timers();
    void on_system_event(AppEvent event);
    void restart();

    std::vector<Hook> parse_settings(const SettingsDocument& document);

    /// Why this build has no use for a row. Empty when it has.
    std::string reason_to_remove(const Hook& hook) const;

    Mediation mediation_;
    AdvertisingId advertising_id_;
    SettingsSource settings_;
    Banners banners_;
    Panels panels_;
    Interstitials interstitials_;
    RewardedVideos videos_;

    DebugParams debug_params_;
    TaskHandle autoinit_timer_;
    UnixTime last_suspended_ = 0;
};

}  // namespace dovrana
