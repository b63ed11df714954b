/*
 * Builds the title screens' services around one context. The callback shares ownership of the
 * notice, which therefore lives as long as the callback is kept.
 */
#include "services/online_services.hpp"

#include "services/privacy_notice.hpp"
#include "services/promotion/banner_promotion.hpp"
#include "services/promotion/carousel.hpp"

namespace dovrana {

OnlineServices standard_services(Context& context) {
    const auto notice = std::make_shared<PrivacyNotice>(context);
    return {.lib_crosspromo_v2 = std::make_shared<BannerPromotion>(context),
            .crosspromo = std::make_shared<Carousel>(context),
            .lib_gdpr_notice = [notice] { notice->load(); }};
}

}  // namespace dovrana
