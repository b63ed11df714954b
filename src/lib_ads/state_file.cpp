/*
 * Holds the mediator's memory as one JSON object and writes the whole of it to its file after each
 * change. Time stamps and lists of rewarded shows sit side by side at the top level, so a hook
 * must not be named like a stamp, such as "last_update".
 */
#include "lib_ads/state_file.hpp"

#include "toolkit/context.hpp"
#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

using nlohmann::json;

constexpr std::string_view file_name = "lib_ads_data.json";

}  // namespace

StateFile::StateFile(Context& context)
    : context_(context), record_(std::make_unique<json>(json::object())) {}

// Defined here because the header only declares `json`, and `unique_ptr` needs the complete type
// to delete it.
StateFile::~StateFile() = default;

void StateFile::load() {
    auto stored = context_.utils.loadTable(file_name);
    *record_ = stored && stored->is_object() ? std::move(*stored) : json::object();
    // A file that exists but holds no object is left alone until the next change overwrites it.
    if (!context_.utils.fileExists(file_name)) save();
}

std::optional<UnixTime> StateFile::last_update() const {
    return as_date(as_number(member(*record_, "last_update")));
}

void StateFile::add_rewarded_show(std::string_view hook_name) {
    json& shows = (*record_)[hook_name];
    // A new name starts as null, and anything else that is no list is replaced as well.
    if (!shows.is_array()) shows = json::array();
    shows.push_back(context_.now());
    save();
}

std::optional<StateFile::RecentShows> StateFile::count_rewarded_shows(std::string_view hook_name) {
    const json& shows = member(*record_, hook_name);
    if (!shows.is_array()) return std::nullopt;

    const UnixTime now = context_.now();
    RecentShows recent;
    json kept = json::array();
    for (const json& show : shows) {
        const auto time = as_date(as_number(show));
        // With now at 100,000, a show at 13,600 is just kept and counts for the day. One at 96,400
        // is too old for the hour, and one at 96,401 counts for both. Entries that are no date are
        // dropped.
        if (!time || *time < now - seconds_per_day) continue;
        kept.push_back(*time);
        ++recent.in_a_day;
        if (*time > now - seconds_per_hour) ++recent.in_an_hour;
    }
    (*record_)[hook_name] = std::move(kept);
    save();
    return recent;
}

void StateFile::stamp(std::string_view key) {
    (*record_)[key] = context_.now();
    save();
}

void StateFile::save() const {
    context_.utils.saveTable(*record_, file_name);
}

}  // namespace dovrana
