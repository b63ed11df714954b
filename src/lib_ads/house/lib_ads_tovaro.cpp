#include "lib_ads/house/lib_ads_tovaro.hpp"

#include "lib_ads/lib_ads_utils.hpp"
#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::house {
namespace {

constexpr std::string_view referrer_marker = "lat_ref.json";

struct Translation {
    std::string_view status;
    const char* action;
    bool success = false;
    bool is_counted = true;  // in the analytics
};

constexpr Translation translations[] = {{"loaded", "preload", true},
                                        {"noads", "preload"},
                                        {"displayed", "displayed"},
                                        {"clicked", "clicked"},
                                        {"closed", "closed"},
                                        // A show that fails ends the ad, which never appeared.
                                        {"display_error", "closed", false, false}};

}  // namespace

LibAdsTovaro::LibAdsTovaro(Context& context, const LibAdsUtils& lib_ads_utils)
    : Actor(context.engine()),
      context_(context),
      lib_ads_utils_(lib_ads_utils),
      server_(context, lib_ads_utils.ADID) {}

void LibAdsTovaro::init(const InitParams& init_params) {
    const auto info = start();
    engine().events.dispatch(lib_ads_event, {.success = initialized_,
                                             .ADID = server_.ADID(),
                                             .AAID = server_.AAID(),
                                             .AppId = init_params.pid.value_or(""),
                                             .info = info});
}

std::optional<std::string> LibAdsTovaro::start() {
    if (initialized_) return "Already inititalized";
    log("init");
    Files& files = context_.platform().files;
    if (!files.is_directory(Directory::documents, "")) return "Documents directory error";
    if (!files.make_directory(cache_folder)) return "Cache directory error";

    initialized_ = true;
    installed_packages_ = server_.get_installed_packages();
    engine().events.listen(*this, TovaroAdsEvent,
                           [this](const HouseAdEvent& event) { on_adsRequest(event); });
    check_referrer();
    return std::nullopt;
}

void LibAdsTovaro::check_referrer() {
    const auto marker = context_.utils.loadTable(referrer_marker);
    if (marker && member(*marker, "checked") == true) return;
    engine().network.get(
        *this, server_.request(server_.referrer_query()), [this](const HttpResponse& response) {
            const auto body = decode_table(response.body);
            if (has_success_status(response) && body && tells_success(*body)) {
                context_.utils.saveTable({{"checked", true}}, referrer_marker);
            } else {
                context_.debug_log(debug_tag, "referrer not confirmed: " + outcome_of(response));
            }
        });
}

bool LibAdsTovaro::offers(AdOperation operation) const {
    return operation == AdOperation::load_interstitial ||
           operation == AdOperation::show_interstitial;
}

void LibAdsTovaro::perform(AdOperation operation, const Hook& hook) {
    if (operation == AdOperation::load_interstitial) load_interstitial(hook);
    if (operation == AdOperation::show_interstitial) show_interstitial();
}

void LibAdsTovaro::onSystemEvent(AppEvent event) {
    context_.debug_log(debug_tag, "onSystemEvent: " + name_of(event));
}

void LibAdsTovaro::load_interstitial(const Hook& hook) {
    if (!initialized_) return answer({.action = "preload", .info = "not initialized"});
    if (!hook.pid) return;
    log("interstitial_load");
    if (!interstitial_) interstitial_.emplace(context_, server_, *hook.pid, installed_packages_);
    if (is_ready()) return answer({.action = "preload", .success = true, .info = "already loaded"});
    interstitial_->load_creative(hook);
}

void LibAdsTovaro::show_interstitial() {
    // A show always has an answer, so that the mediator knows when nothing was shown.
    if (!interstitial_) return answer({.action = "closed", .info = "Creative not ready"});
    if (is_ready()) log("interstitial_show");
    interstitial_->show_creative();
}

bool LibAdsTovaro::is_interstitial_loaded() {
    const bool ready = is_ready();
    answer({.action = "is_loaded", .success = ready});
    return ready;
}

void LibAdsTovaro::on_adsRequest(const HouseAdEvent& event) {
    if (context_.tovaro_settings.debug) dump(event);
    if (event.name != TovaroAdsEvent.name || event.provider != provider_key) return;
    const auto row =
        std::find_if(std::begin(translations), std::end(translations),
                     [&](const Translation& each) { return each.status == event.status; });
    if (event.type != interstitial_type || row == std::end(translations)) return;
    if (row->is_counted) log("interstitial_" + event.status);
    answer({.action = row->action, .success = row->success, .info = event.info, ._event = event});
}

void LibAdsTovaro::dump(const HouseAdEvent& event) const {
    nlohmann::json record{{"name", event.name},
                          {"provider", event.provider},
                          {"type", event.type},
                          {"status", event.status}};
    if (event.request_id) record["request_id"] = *event.request_id;
    if (event.info) record["info"] = *event.info;
    if (event.details) record["details"] = *event.details;
    // The query tells who the player is and what they have installed.
    if (event.url) record["url"] = event.url->substr(0, event.url->find('?'));
    context_.utils.print_r(record, "TOVARO ADS EVENT:");
}

void LibAdsTovaro::answer(MediatorEvent event) {
    event.provider = provider_key;
    engine().events.dispatch(interstitial_event, event);
}

void LibAdsTovaro::log(const std::string& action) const {
    lib_ads_utils_.log({"ads_" + std::string(provider_key), action});
}

}  // namespace dovrana::house
