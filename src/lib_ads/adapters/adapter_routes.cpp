/*
 * Picks how a network's native code is reached, through a plug-in or through the shared library,
 * and then sends it calls and commands. choose_route has to run first, as it loads what the others
 * use. From then on a call reaches only a plug-in and a command only the library, so callers can
 * issue both in turn and at most one goes out.
 */
#include "lib_ads/adapters/adapter.hpp"

namespace dovrana::adapters {
namespace {

constexpr std::string_view plugin_prefix = "plugin.tovaro.lib_ads.";

Route route_of(const Routes& routes, const Settings& settings, const LibAdsUtils& lib_ads_utils) {
    // Windows is tested first, so it gets its route even when native_build is false.
    if (settings.targetPlatform == Target::windows) return routes.windows;
    if (!settings.native_build) return Route::none;
    return lib_ads_utils.use_android_plugins ? routes.android : routes.ios;
}

bool is_due(const Call& call, const Occasion& occasion) {
    return !call.name.empty() && all_present(call.only_with, occasion);
}

NativeArguments arguments_of(const Call& call, const Occasion& occasion) {
    NativeArguments values;
    for (const Argument& argument : call.arguments) values.push_back(value_of(argument, occasion));
    return values;
}

bool is_true(const NativeValue& value) {
    // A missing answer, or one of another type such as the number 1, counts as false.
    const bool* answer = std::get_if<bool>(&value);
    return answer && *answer;
}

}  // namespace

void Adapter::choose_route() {
    // A public plug-in is loaded under its own name whatever the platform, and is not sent
    // SetDebugMode.
    if (!network.routes.public_plugin.empty()) {
        plugin_ = plugins_.load_plugin(network.routes.public_plugin);
        return;
    }
    const Route route = route_of(network.routes, settings(), lib_ads_utils_);
    if (route == Route::library) {
        plugins_.load_library(on_itunes() ? "tovaroLib" : "lib_tovaro_win");
    } else if (route == Route::plugin) {
        plugin_ = plugins_.load_plugin(std::string(plugin_prefix).append(network.key));
        call("SetDebugMode", {settings().debug});
    }
}

NativeModule* Adapter::library() const {
    return plugin_ || network.routes.library_function.empty() ? nullptr : plugins_.tovaroLib();
}

bool Adapter::plugin_offers(std::string_view function) const {
    return plugin_ && plugin_->offers(function);
}

bool Adapter::call(std::string_view function, const NativeArguments& arguments) {
    // False can mean that the function is not offered, or that it did not return true.
    return plugin_offers(function) && is_true(plugin_->call(function, arguments));
}

bool Adapter::call(const Call& function, const Occasion& occasion) {
    return is_due(function, occasion) && call(function.name, arguments_of(function, occasion));
}

bool Adapter::command(std::string_view name, NativeArguments arguments) {
    NativeModule* tovaroLib = library();
    if (!tovaroLib) return false;
    // The library has one function per network, so the command's name goes in front: load_banner
    // with a pid becomes ("load_banner", pid).
    arguments.insert(arguments.begin(), std::string(name));
    return is_true(tovaroLib->call(network.routes.library_function, arguments));
}

bool Adapter::command(const Call& order, const Occasion& occasion) {
    return is_due(order, occasion) && command(order.name, arguments_of(order, occasion));
}

}  // namespace dovrana::adapters
