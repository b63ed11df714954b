#include "lib_ads/advertising_id.hpp"

#include "lib_ads/lib_ads_utils.hpp"
#include "platform/ad_plugins.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr Duration poll_interval = 1000ms;
constexpr int most_polls = 10;

}  // namespace

AdvertisingId::AdvertisingId(Context& context, LibAdsUtils& lib_ads_utils)
    : Actor(context.engine()), lib_ads_utils_(lib_ads_utils) {
    if (!context.tovaro_settings.native_build || context.system().info().is_simulator()) return;
    plugin_ = context.platform().plugins.ads->load_native_utils();
    if (plugin_) plugin_->SetDebugMode(context.tovaro_settings.debug);
}

void AdvertisingId::settle(Callback settled) {
    if (lib_ads_utils_.load_adid() || !plugin_) return settled();

    plugin_->requestAdvertisingId_async();
    check_adid_timer_ = every(poll_interval, most_polls, [this, settled, polls = 0]() mutable {
        if (!check(++polls == most_polls)) return;
        cancel();
        settled();
    });
}

bool AdvertisingId::check(bool last_time) {
    if (const auto id = plugin_->getStoredAdvertisingId()) {
        lib_ads_utils_.save_adid(id);
        return true;
    }
    if (last_time) lib_ads_utils_.save_adid(plugin_->get_random_UUID(), /*is_uuid=*/true);
    return last_time;
}

}  // namespace dovrana
