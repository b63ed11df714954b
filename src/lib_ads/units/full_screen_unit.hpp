#pragma once

#include "lib_ads/units/banners.hpp"
#include "lib_ads/units/panels.hpp"

namespace dovrana {

/// What interstitials and rewarded videos have in common: their rows have caps, one provider's
/// answer is awaited at a time, and they clear the screen of other ads.
class FullScreenUnit : public AdUnit {
public:
    struct Rules {
        std::string_view noun;  // in debug lines
        Seconds wait_after_capped_lap;
    };

    void apply(const std::vector<Hook>& hooks) override;

protected:
    static constexpr Seconds banner_return_delay = 1s;

    FullScreenUnit(Mediation& mediation, const Spec& spec, const Rules& rules, Banners& banners,
                   Panels& panels);

    /// The current hook, if its last load succeeded. It may be loading again meanwhile.
    Hook* loaded();

    void request(AdOperation load, const Hook& hook);

    /// Records a preload answer, unless it is not the awaited one.
    bool accept(const MediatorEvent& answer);

    void hide_other_ads();

    Banners& banners_;
    Panels& panels_;

private:
    bool passes_over(const Hook& hook) override;
    void end_lap() override;

    Rules rules_;
    std::optional<std::string> listen_to_;
};

}  // namespace dovrana
