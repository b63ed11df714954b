#pragma once

#include "lib_ads/units/full_screen_unit.hpp"

namespace dovrana {

struct RewardedVideoEvent {
    std::string action;  // "preload" or "playback_ended"
    bool success = false;
};

inline constexpr Topic<RewardedVideoEvent> rewarded_video_event{"rewarded_video_event"};

/// Videos that a player asks for, and so pass no frequency gate. An empty hook name is none.
class RewardedVideos : public FullScreenUnit {
public:
    RewardedVideos(Mediation& mediation, Banners& banners, Panels& panels);

    bool takes(std::string_view ty) const override { return ty == "rewarded_video"; }

    void preload_video();
    void show_video(std::string_view hook_name);

    /// Unless `check_only`, a provider without a video makes the walk move on.
    bool is_video_ready(std::string_view hook_name, bool check_only);

private:
    bool ads_are_on() const override { return mediation_.ads_are_on(); }
    void on_preload_timer() override { preload_video(); }
    void load(const Hook& hook) override { request(AdOperation::load_rewarded_video, hook); }
    void on_event(const MediatorEvent& event) override;
    void on_preload_answer(bool success);
    void end_playback(bool success);

    /// Why no provider can be asked whether it has a video. Empty when one can.
    std::string obstacle() const;
    bool is_within_limits(const Hook& hook, std::string_view hook_name);

    bool rewarded_video_success_ = false;
};

}  // namespace dovrana
