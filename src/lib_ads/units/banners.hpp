#pragma once

#include "lib_ads/units/ad_unit.hpp"

namespace dovrana {

/// Banners, which a provider shows as soon as it has loaded them, and the border behind them.
class Banners : public AdUnit {
public:
    explicit Banners(Mediation& mediation);

    bool takes(std::string_view ty) const override { return ty == "banner"; }
    void apply(const std::vector<Hook>& hooks) override;

    bool show_banner(bool next, bool keep_state);
    void hide_banner(bool destroy, bool keep_state);

private:
    void on_preload_timer() override { show_banner(/*next=*/false, /*keep_state=*/true); }
    void load(const Hook& hook) override;
    void end_lap() override;
    void on_event(const MediatorEvent& event) override;

    void show_border();

    bool keep_banner_hidden_ = false;
    Handle<Node> border_;
};

}  // namespace dovrana
