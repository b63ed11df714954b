#pragma once

#include "lib_ads/units/full_screen_unit.hpp"

namespace dovrana {

inline constexpr Topic<std::monostate> interstitialClose{"interstitialClose"};

/// Still interstitials and skippable videos, shown between scenes.
class Interstitials : public FullScreenUnit {
public:
    Interstitials(Mediation& mediation, Banners& banners, Panels& panels);

    bool takes(std::string_view ty) const override;

    /// The names that callers may ask by. With none, interstitials are disabled.
    void allow(HookNames hook_names);
    bool disabled() const { return interstitials_disabled_; }

    void preload_interstitial();
    bool is_interstitial_available() { return !disabled() && can_serve() && loaded(); }
    bool show_interstitial(std::string_view hook_name, bool force, bool disable_panel_on_next_show);

    /// Counts a scene change. Whether that asked for an interstitial.
    bool change_scene(std::string_view hook_name);

private:
    void on_preload_timer() override { preload_interstitial(); }
    void load(const Hook& hook) override;
    void on_event(const MediatorEvent& event) override;
    void on_closed();

    /// Nothing came on screen: the gate and the row's count are left as they were, and the walk
    /// goes on as after a failed load.
    void on_failed_show();

    bool is_enabled_for(const char* operation) const;

    // The provider of a show under way, until it answers from inside the call. A close before it
    // is displayed means that the show failed.
    std::optional<std::string> showing_;
    bool show_failed_ = false;

    HookNames hook_names_;
    bool interstitials_disabled_ = false;
    int change_scene_counter_ = 0;
};

}  // namespace dovrana
