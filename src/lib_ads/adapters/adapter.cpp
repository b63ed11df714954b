/*
 * Runs one ad network by the rules of its table. Requests enter through init(), attempt() and
 * is_rewarded_video_ready(), pass the table's checks and leave as plug-in calls and library
 * commands. Native events return through on_adsRequest(), which init() subscribes, and go out
 * translated on the engine's bus. Both directions share rewarded_video_preloaded: a preload event
 * sets it and a rewarded show clears it.
 */
#include "lib_ads/adapters/adapter.hpp"

#include "toolkit/context.hpp"

#include <algorithm>

namespace dovrana::adapters {
namespace {

// Ties an operation to its Step in the table, so that attempt() can serve them all with the same
// code. Where analytics_action is empty, log() gets an empty action unless the step has its own
// `reported_as`.
struct Operation {
    AdOperation id;
    Step AdNetwork::*step;
    std::string_view name;
    std::string_view analytics_action;
};

using enum AdOperation;

constexpr Operation operations[] = {
    {load_interstitial, &AdNetwork::load_interstitial, "load_interstitial", "interstitial_load"},
    {show_interstitial, &AdNetwork::show_interstitial, "show_interstitial", "interstitial_show"},
    {load_video, &AdNetwork::load_video, "load_video", "video_load"},
    {show_video, &AdNetwork::show_video, "show_video", "video_show"},
    {load_rewarded_video, &AdNetwork::load_rewarded_video, "load_rewarded_video", "rewarded_load"},
    {show_rewarded_video, &AdNetwork::show_rewarded_video, "show_rewarded_video", "rewarded_show"},
    {load_banner, &AdNetwork::load_banner, "load_banner", "banner_load"},
    {show_banner, &AdNetwork::show_banner, "show_banner"},
    {hide_banner, &AdNetwork::hide_banner, "hide_banner"},
    {destroy_banner, &AdNetwork::destroy_banner, "destroy_banner"},
};

/// Null unless the network offers it.
const Operation* find_operation(AdOperation id, const AdNetwork& network) {
    const auto* found = std::find_if(std::begin(operations), std::end(operations),
                                     [&](const Operation& each) { return each.id == id; });
    // The name of the call decides, so a step that has only a command does not count as offered.
    // The test against the end comes first because is_rewarded_video_ready has no row here.
    const bool offered = found != std::end(operations) && !(network.*found->step).call.name.empty();
    return offered ? found : nullptr;
}

std::string line_of(const std::vector<Argument>& pieces, const Occasion& occasion) {
    std::string line;
    // Each piece has to yield a string, as std::get throws for any other type.
    for (const Argument& piece : pieces) line += std::get<std::string>(value_of(piece, occasion));
    return line;
}

}  // namespace

Adapter::Adapter(const Host& host, AdNetwork table)
    : Actor(host.context.engine()),
      network(std::move(table)),
      context_(host.context),
      lib_ads_utils_(host.lib_ads_utils),
      plugins_(*host.context.platform().plugins.ads) {
    choose_route();
}

void Adapter::init(const InitParams& init_params) {
    debug_log("init");
    if (initialized_) return;
    // Stored before occasion_of() is called, because that reads it. An init that turns out not to
    // count leaves its parameters here too, until the next one replaces them.
    init_params_ = init_params;
    const Hook ids{.pid = init_params.pid, .sid = init_params.sid, .tid = init_params.tid};
    const Occasion occasion = occasion_of(ids);

    const Start& rules = network.init;
    const bool has_ids = all_present(rules.ids, occasion);
    if (has_ids || rules.reported_without_ids) log("init");
    // Leaves initialized_ unset, so a later init can still count. With `first_with_ids`, a call
    // without ids stops here, the next one with ids starts the network, and a third does nothing.
    // With `first`, a call without ids uses up the only chance.
    if (rules.counts != Counts::first && !has_ids) return;
    if (rules.counts == Counts::first_with_ids_and_plugin && !has_plugin()) return;

    initialized_ = true;
    // Listening does not depend on the ids: under `first`, a network that is never started can
    // still hear events. It is set up before start(), so that events caused by the start find a
    // listener.
    if (!network.event_name.empty() && (has_plugin() || rules.listens_without_plugin)) {
        engine().events.listen(*this, NativeAdTopic{network.event_name},
                               [this](const NativeAdEvent& event) { on_adsRequest(event); });
    }
    if (has_ids) start(occasion);
}

void Adapter::start(const Occasion& occasion) {
    for (const Call& function : network.init.calls) call(function, occasion);
    command(network.init.command, occasion);
}

bool Adapter::offers(AdOperation operation) const {
    // The question has no step of its own, so it is offered wherever a rewarded video can be
    // shown.
    const bool is_question = operation == AdOperation::is_rewarded_video_ready;
    return find_operation(is_question ? show_rewarded_video : operation, network) != nullptr;
}

bool Adapter::attempt(AdOperation id, const Hook& hook) {
    const Operation* operation = find_operation(id, network);
    if (!operation) return false;
    const Step& step = network.*operation->step;
    const Occasion occasion = occasion_of(hook);

    if (step.announced) debug_log(step.announced_as.empty() ? operation->name : step.announced_as);
    if (!all_present(step.needs, occasion)) return false;
    // Reported before carry_out(), so an operation that is then refused, for instance as not
    // ready, has already been counted.
    log(step.reported_as.empty() ? operation->analytics_action : step.reported_as);
    return carry_out(id, step, occasion);
}

bool Adapter::carry_out(AdOperation operation, const Step& step, const Occasion& occasion) {
    if (!all_present(step.call.only_with, occasion)) return false;
    if (!plugin_offers(step.call.name)) {
        if (step.may_be_missing) {
            debug_log(std::string(step.call.name) + " not implemented");
            return false;
        }
        // A plug-in that lacks the call ends the step. Without any plug-in it goes on, because the
        // library may still take the command.
        if (has_plugin()) return false;
    }
    if (!is_ready(step, occasion)) {
        if (!step.refusal.empty()) debug_log(line_of(step.refusal, occasion));
        return false;
    }

    // Cleared after the readiness check, which may read it, and before the call, so that a preload
    // reported during the call is not wiped out.
    if (operation == show_rewarded_video) rewarded_video_preloaded = false;  // it is spent
    call(step.call, occasion);
    command(step.command, occasion);
    // Tells whether there was a route to ask by, not what the native side replied: the results of
    // both calls above are dropped.
    return has_plugin() || (on_library_route() && !step.command.name.empty());
}

bool Adapter::is_ready(const Step& step, const Occasion& occasion) {
    // The video question comes first, and its "no" spares the plug-in the second one. A step
    // without a `ready` call counts as ready.
    if (step.if_video_ready && !is_rewarded_video_ready(occasion.hook)) return false;
    return step.ready.name.empty() || call(step.ready, occasion);
}

bool Adapter::is_rewarded_video_ready(const Hook& hook) {
    // Null when the table holds Remembered; the answer is then the flag kept from the last
    // preload.
    const auto* question = std::get_if<Call>(&network.is_rewarded_video_ready);
    const bool ready = question ? call(*question, occasion_of(hook)) : rewarded_video_preloaded;
    debug_log("is_rewarded_video_ready: ", ready);
    return ready;
}

void Adapter::onSystemEvent(AppEvent event) {
    if (!network.takes_system_events) return;
    debug_log(name_of(event));
    react(event);
}

void Adapter::on_adsRequest(const NativeAdEvent& event) {
    dump(event);
    const bool is_own = event.name == network.event_name && event.provider == network.key;
    // Foreign events are dropped only after the dump, so they still show up there. A table with
    // `checks_sender` off lets them through to hear() and translate().
    if (network.checks_sender && !is_own) return;
    hear(event);

    auto translation = translate(event, network.words);
    if (!translation) return;
    log(translation->analytics_action);
    // A translation may be meant for analytics alone, and then the mediator hears nothing.
    if (!translation->event) return;

    MediatorEvent& outcome = *translation->event;
    outcome.provider = network.key;
    // Updated before the dispatch, so a listener that asks about readiness at once gets the new
    // outcome. A failed preload sets it to false.
    if (event.type == rewarded_type && outcome.action == "preload") {
        rewarded_video_preloaded = outcome.success;
    }
    engine().events.dispatch(translation->topic, outcome);
}

// Goes straight to the bus, past translation and analytics, and leaves rewarded_video_preloaded as
// the caller has it.
void Adapter::answer(Topic<MediatorEvent> topic, std::string action, bool success) {
    engine().events.dispatch(
        topic,
        {.provider = std::string(network.key), .action = std::move(action), .success = success});
}

const Settings& Adapter::settings() const {
    return context_.tovaro_settings;
}

// Before the first init the parameters passed on are the default ones.
Occasion Adapter::occasion_of(const Hook& hook) const {
    return {settings(), context_.platform().deployment, lib_ads_utils_, hook, init_params_};
}

}  // namespace dovrana::adapters
