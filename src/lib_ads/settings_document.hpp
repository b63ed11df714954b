#pragma once

#include "lib_ads/provider_library.hpp"

#include <nlohmann/json_fwd.hpp>

#include <set>

namespace dovrana {

struct Settings;

using HookNames = std::set<std::string, std::less<>>;

/// What an ad settings document says for this build's store.
struct SettingsDocument {
    static constexpr double default_tba = 60;

    struct Row {
        Hook hook;
        InitParams ids;  // the row's own: `par` has no say in how a network is started
    };

    /// Takes any JSON. Of an invalid document only `uh` is read.
    static SettingsDocument read(nlohmann::json document, const Settings& build);

    bool valid = false;
    double uh = 0;             // hours between two refreshes
    double tba = default_tba;  // seconds between two ads
    bool eu = false;
    HookNames hook_names;
    std::string version = "0";
    std::vector<Row> rows;  // in the document's order, legacy provider keys remapped
};

/// Also turns the `pr` of each row that it checks into a number, if it holds one.
bool validate_settings(nlohmann::json& document, const Settings& build);

}  // namespace dovrana
