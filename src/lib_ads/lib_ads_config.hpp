#pragma once

#include <string_view>

namespace dovrana {

struct Settings;

/// Whether this build has the provider, by its store and its provider mode.
bool in_provider_set(std::string_view key, const Settings& build);

}  // namespace dovrana
