#include "lib_ads/lib_ads_v2.hpp"

#include "lib_ads/lib_ads_config.hpp"
#include "toolkit/context.hpp"

namespace dovrana {
namespace {

constexpr Duration self_start_delay = 5000ms;
constexpr Seconds longest_suspension = 3600s;
constexpr Seconds debug_longest_suspension = 600s;

}  // namespace

LibAds::LibAds(Context& context, ProviderFactory factory)
    : Actor(context.engine()),
      mediation_(context, std::move(factory)),
      advertising_id_(context, mediation_.lib_ads_utils),
      settings_(mediation_),
      banners_(mediation_),
      panels_(mediation_),
      interstitials_(mediation_, banners_, panels_),
      videos_(mediation_, banners_, panels_) {
    autoinit_timer_ = after(self_start_delay, [this] {
        engine().app_event.connect(*this, [this](AppEvent event) { on_system_event(event); });
        init();
    });
}

void LibAds::init() {
    if (const std::string reason = refusal(); !reason.empty()) {
        engine().events.dispatch(lib_ads_v2_event, {.result = "ads_disabled", .info = reason});
        return;
    }
    if (mediation_.initialized) return mediation_.log("lib_ads already initialized");
    mediation_.initialized = true;
    advertising_id_.settle([this] { start(); });
}

std::string LibAds::refusal() const {
    System& system = mediation_.context.system();
    if (!mediation_.ads_are_on()) {
        mediation_.log("ads disabled");
        return "ads_disabled";
    }
    if (system.info().is_simulator() && !debug_params_.skip_simulator_check) {
        system.print("WARNING: LIB_ADS NOT AVAILABLE ON SIMULATOR! EXITING ...");
        return "is_simulator";
    }
    if (mediation_.build.ads_provider_mode.empty()) {
        mediation_.log("NO PROVIDER MODE SPECIFIED! EXITING ...");
        return "no_provider_mode";
    }
    return "";
}

void LibAds::start() {
    last_suspended_ = mediation_.now();
    mediation_.gate.count_from_now();
    cancel_timers();
    mediation_.settings_applied = false;
    mediation_.data.load();
    settings_.load_settings();

    if (!settings_.refresh_is_due() || debug_params_.get_remote_settings_disabled) {
        return on_settings_updated();
    }
    settings_.get_remote_settings(debug_params_.download_settings_url,
                                  [this] { on_settings_updated(); });
}

void LibAds::on_settings_updated() {
    const SettingsDocument& document = settings_.in_use();
    if (!document.valid) return;

    mediation_.gate.MIN_TIME_BETWEEN_ADS = document.tba;
    const std::vector<Hook> hooks = parse_settings(document);
    for (AdUnit* unit : units()) unit->apply(hooks);
    mediation_.providers.init_providers();
    mediation_.settings_applied = true;
    engine().events.dispatch(lib_ads_v2_event, {.result = "initialized"});
}

/// Enrols the providers of the rows that this build can use, and gives those rows.
std::vector<Hook> LibAds::parse_settings(const SettingsDocument& document) {
    mediation_.providers.clear();
    mediation_.lib_ads_utils.gdpr_request = document.eu;
    interstitials_.allow(mediation_.build.showAds ? document.hook_names : HookNames{});

    for (auto row = document.rows.rbegin(); row != document.rows.rend(); ++row) {
        const Hook& hook = row->hook;
        if (const std::string reason = reason_to_remove(hook); !reason.empty()) {
            mediation_.log("removing hook due to " + reason + ": " + hook.ty + " / " + hook.p);
        }
    }

    std::vector<Hook> hooks;
    for (const SettingsDocument::Row& row : document.rows) {
        if (!reason_to_remove(row.hook).empty()) continue;
        mediation_.providers.enrol(row);
        hooks.push_back(row.hook);
    }
    return hooks;
}

std::string LibAds::reason_to_remove(const Hook& hook) const {
    const Settings& build = mediation_.build;
    if (!in_provider_set(hook.p, build)) return "no provider lib";
    if (build.banners_disabled && banners_.takes(hook.ty)) return "disabled banners";
    if (interstitials_.disabled() && interstitials_.takes(hook.ty)) return "disabled interstitials";
    const bool wanted = build.showAds || (build.force_show_rewarded && videos_.takes(hook.ty));
    return wanted ? "" : "disabled ad unit";
}

void LibAds::show_admob_banner(bool shown) {
    if (shown) {
        show_banner();
    } else {
        hide_banner();
    }
}

void LibAds::cancel_timers() {
    autoinit_timer_.cancel();
    advertising_id_.cancel();
    for (AdUnit* unit : units()) unit->set_preload_timer();
}

void LibAds::on_system_event(AppEvent event) {
    mediation_.providers.onSystemEvent(event);
    if (event == AppEvent::exit) cancel_timers();
    if (event == AppEvent::suspend) last_suspended_ = mediation_.now();
    if (event == AppEvent::resume && mediation_.ads_are_on()) {
        const Seconds away(mediation_.now() - last_suspended_);
        if (away > (mediation_.build.debug ? debug_longest_suspension : longest_suspension)) {
            restart();
        }
    }
}

/// What was loaded so long ago has expired, and the settings may have too.
void LibAds::restart() {
    mediation_.log("Too long in suspend - REINIT LIB_ADS_V2");
    cancel_timers();
    hide_banner(/*destroy=*/true, /*keep_state=*/true);
    hide_panel(/*keep_state=*/true);
    mediation_.initialized = false;
    init();
}

}  // namespace dovrana
