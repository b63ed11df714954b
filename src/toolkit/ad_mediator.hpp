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

    /// False when refused. `next` moves on to the following row, and `keep_state` respects an
    /// earlier request to keep banners hidden.
    virtual bool show_banner(bool /*next*/ = false, bool /*keep_state*/ = false) { return false; }

    /// Banners stay hidden until `show_banner()`, unless `keep_state` is given.
    virtual void hide_banner(bool /*destroy*/ = false, bool /*keep_state*/ = false) {}
};

/// Stands in until a mediator has been loaded.
class NoAds : public AdMediator {
public:
    bool show_interstitial(std::string_view, bool, bool) override { return false; }
};

}  // namespace dovrana
