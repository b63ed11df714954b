#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace dovrana::adapters {

/// Its iOS plug-in may never report a load, so there a timer asks for the outcome.
class Vungle : public Adapter {
public:
    using Adapter::Adapter;

    /// Cancels the check of that type, or all of them, and with `start` arms it anew.
    void set_loaded_check_timer(bool start, std::optional<std::string_view> type = std::nullopt,
                                const std::optional<std::string>& placement = std::nullopt);

private:
    void start(const Occasion& occasion) override;
    bool carry_out(AdOperation operation, const Step& step, const Occasion& occasion) override;
    void hear(const NativeAdEvent& event) override;
    void react(AppEvent event) override;

    void cancel_check(std::string type);
    void check(const std::string& type, const std::string& placement);

    std::map<std::string, TaskHandle> check_timers_;  // by type
};

}  // namespace dovrana::adapters
