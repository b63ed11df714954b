/*
 * Turns an adapter's actions, debug messages, lists and native events into log and debug output
 * that bears the network's key. Empty actions and messages are dropped. The boolean form of a
 * debug line goes through the text form, so both get the same prefix.
 */
#include "lib_ads/adapters/adapter.hpp"
#include "platform/ascii.hpp"
#include "toolkit/context.hpp"

#include <nlohmann/json.hpp>

namespace dovrana::adapters {

void Adapter::log(std::string_view action) const {
    if (action.empty()) return;
    lib_ads_utils_.log({"ads_" + std::string(network.key), std::string(action)});
}

void Adapter::debug_log(std::string_view message) const {
    if (!message.empty()) context_.debug_log("LIB_ADS_" + ascii::upper(network.key), message);
}

void Adapter::debug_log(std::string_view start, bool answer) const {
    debug_log(std::string(start) + (answer ? "true" : "false"));
}

void Adapter::dump(const NativeList& list, const std::string& label) const {
    context_.utils.print_r(list, label);
}

void Adapter::dump(const NativeAdEvent& event) const {
    // Tested first so that no record is built, and no data copied, unless debug is on.
    if (!context_.tovaro_settings.debug) return;
    nlohmann::json record{{"name", event.name},
                          {"provider", event.provider},
                          {"type", event.type},
                          {"status", event.status}};
    if (event.info) record["info"] = *event.info;
    if (event.data) record["data"] = *event.data;
    const std::string label(network.dump_label);
    // Without a label of its own, "kidoz" gives "KIDOZ ADS EVENT:".
    context_.utils.print_r(record,
                           label.empty() ? ascii::upper(network.key) + " ADS EVENT:" : label);
}

}  // namespace dovrana::adapters
