/*
 * Declares one factory per ad network, each giving the caller sole ownership of a new adapter, and
 * make_adapter, which picks among them by key.
 */
#pragma once

#include "lib_ads/adapters/adapter.hpp"

namespace dovrana::adapters {

/// Null for a key that is no network's.
std::unique_ptr<Adapter> make_adapter(std::string_view key, const Host& host);

// A new network needs its declaration here and a row in make_adapter's array; without the row its
// key gives null. Calling a factory directly skips the lookup.
std::unique_ptr<Adapter> adcolony(const Host& host);
std::unique_ptr<Adapter> admob(const Host& host);
std::unique_ptr<Adapter> applovin(const Host& host);
std::unique_ptr<Adapter> appodeal(const Host& host);
std::unique_ptr<Adapter> avocarrot(const Host& host);
std::unique_ptr<Adapter> chartboost(const Host& host);
std::unique_ptr<Adapter> fyber(const Host& host);
std::unique_ptr<Adapter> inmobi(const Host& host);
std::unique_ptr<Adapter> ironsource(const Host& host);
std::unique_ptr<Adapter> kidoz(const Host& host);
std::unique_ptr<Adapter> mobvista(const Host& host);
std::unique_ptr<Adapter> mytarget(const Host& host);
std::unique_ptr<Adapter> onemobile(const Host& host);
std::unique_ptr<Adapter> smaato(const Host& host);
std::unique_ptr<Adapter> startapp(const Host& host);
std::unique_ptr<Adapter> superawesome(const Host& host);
std::unique_ptr<Adapter> unityads(const Host& host);
std::unique_ptr<Adapter> vungle(const Host& host);

}  // namespace dovrana::adapters
