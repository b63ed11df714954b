#pragma once

#include "lib_ads/units/ad_unit.hpp"

namespace dovrana {

/// Panels, which are loaded ahead and stay hidden until a caller asks for them.
class Panels : public AdUnit {
public:
    explicit Panels(Mediation& mediation);

    /// The next `show_panel` is swallowed, once.
    bool panel_disabled_on_next_show = false;

    bool takes(std::string_view ty) const override { return ty == "panel"; }

    bool preload_panel(bool next) { return can_serve() && walk(next); }
    bool show_panel(bool hide_flag, bool keep_state);
    void hide_panel(bool keep_state);

private:
    void on_preload_timer() override { preload_panel(/*next=*/false); }
    void load(const Hook& hook) override;
    void on_event(const MediatorEvent& event) override;

    bool keep_panel_hidden_ = true;
};

}  // namespace dovrana
