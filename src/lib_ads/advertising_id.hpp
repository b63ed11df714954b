#pragma once

#include "engine/actor.hpp"

namespace dovrana {

class Context;
class LibAdsUtils;
class NativeUtils;

/// Finds the identifier that ads go by: the saved one, the device's, or else a random one.
class AdvertisingId : private Actor {
public:
    AdvertisingId(Context& context, LibAdsUtils& lib_ads_utils);

    /// Calls `settled` once, at once or within ten seconds, even if none was found.
    void settle(Callback settled);
    void cancel() { check_adid_timer_.cancel(); }

private:
    /// Whether the search is over.
    bool check(bool last_time);

    LibAdsUtils& lib_ads_utils_;
    NativeUtils* plugin_ = nullptr;
    TaskHandle check_adid_timer_;
};

}  // namespace dovrana
