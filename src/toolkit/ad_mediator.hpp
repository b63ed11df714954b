#pragma once

#include <string_view>

namespace dovrana {

/// What scenes and widgets may ask of the ad mediation, which lies above them.
class AdMediator {
public:
    virtual ~AdMediator() = default;

    /// Whether an ad was handed over to be shown; the caller goes on at once either way. `force`
    /// skips the frequency rules, and `skip_panel` the next showing of the ad panel.
    virtual bool show_interstitial(std::string_view hook, bool force = false,
                                   bool skip_panel = false) = 0;
};

/// Stands in until a mediator has been loaded.
class NoAds : public AdMediator {
public:
    bool show_interstitial(std::string_view, bool, bool) override { return false; }
};

}  // namespace dovrana
