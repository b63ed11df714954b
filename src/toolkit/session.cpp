/*
 * Turns the player's record into JSON and back. `from_json` starts from a default `Session`, takes
 * over the values that pass their checks, and keeps the whole source document in `stored_`.
 * `to_json` writes the current fields over a copy of that document. Both walk the tables
 * `switches` and `volumes`, so a field listed there is read and saved alike.
 */
#include "toolkit/session.hpp"

#include "toolkit/stored_values.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <limits>

namespace dovrana {
namespace {

using nlohmann::json;

template <class T>
struct Field {
    const char* key;
    T Session::*value;
};

constexpr std::array<Field<bool>, 5> switches{{{"music", &Session::music},
                                               {"sound", &Session::sound},
                                               {"show_video", &Session::show_video},
                                               {"notifications", &Session::notifications},
                                               {"gpgs", &Session::gpgs}}};

constexpr std::array<Field<double>, 2> volumes{
    {{"music_volume", &Session::music_volume}, {"sound_volume", &Session::sound_volume}}};

/// An entry that names no door is dropped.
std::vector<int> doors_in(const json& list, int last_door) {
    std::vector<int> doors;
    if (!list.is_array()) return doors;
    for (const json& entry : list) {
        // With `last_door` at 4, [2, 7, 4] becomes [2, 4]. Order and repeats are kept, since the
        // last entry has a meaning of its own.
        if (const auto door = as_whole(as_number(entry), 1, last_door)) doors.push_back(*door);
    }
    return doors;
}

// The upper bound is only what an int can hold; whether the index fits a list is not checked here.
std::optional<int> index_in(const json& value) {
    return as_whole(as_number(value), 1, std::numeric_limits<int>::max());
}

template <class T>
void set_or_erase(json& record, const char* key, const std::optional<T>& value) {
    // Matters when the value is empty: the key may still be there from the stored document, and
    // the old value would be saved again. `record` must be an object, or `erase` throws.
    record.erase(key);
    if (value) record[key] = *value;
}

}  // namespace

Session Session::from_json(const json& record) {
    Session session;
    session.stored_ = std::make_shared<json>(record);
    session.suggestions = doors_in(member(record, "suggestions"), 4);
    // The fourth door, the bee's, is never out of office.
    session.vacation_suggestions = doors_in(member(record, "vacation_suggestions"), 3);
    for (const auto& [key, value] : switches) {
        if (const json& stored = member(record, key); stored.is_boolean()) session.*value = stored;
    }
    for (const auto& [key, value] : volumes) {
        const auto stored = as_number(member(record, key));
        // A volume out of range is not clamped: 1.5 for the music leaves the default of 0.5.
        if (stored && *stored >= 0 && *stored <= 1) session.*value = *stored;
    }
    session.music_index = index_in(member(record, "music_index")).value_or(session.music_index);
    session.language_index = index_in(member(record, "language_index"));
    session.first_run = as_date(as_number(member(record, "first_run")));
    // Saved as the number 1 or not at all; a stored `true` does not equal 1 and reads as false.
    session.first_day_rate = member(record, "first_day_rate") == 1;
    return session;
}

json Session::to_json() const {
    // A session that did not come from `from_json` has no document, and one that is no object
    // cannot take keys; both start empty.
    json record = stored_ && stored_->is_object() ? *stored_ : json::object();
    record["suggestions"] = suggestions;
    record["vacation_suggestions"] = vacation_suggestions;
    for (const auto& [key, value] : switches) record[key] = this->*value;
    for (const auto& [key, value] : volumes) record[key] = this->*value;
    record["music_index"] = music_index;
    set_or_erase(record, "language_index", language_index);
    set_or_erase(record, "first_run", first_run);
    set_or_erase(record, "first_day_rate", first_day_rate ? std::optional(1) : std::nullopt);
    return record;
}

}  // namespace dovrana
