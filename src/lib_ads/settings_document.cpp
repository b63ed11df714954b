/*
 * Turns an ad settings document of loosely typed JSON into a `SettingsDocument`. `read` validates
 * first, and the later steps rely on that: the store's list exists and its rows have their
 * required members. Each row then has its legacy key remapped, its start ids taken, its `par`
 * merged in and its hook built, in that order. The JSON is changed along the way, which is why
 * `read` takes it by value.
 */
#include "lib_ads/settings_document.hpp"

#include "toolkit/server.hpp"
#include "toolkit/settings.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace dovrana {
namespace {

using nlohmann::json;

// For a `pr` that holds no number. No finite priority is greater.
constexpr double last_place = std::numeric_limits<double>::infinity();

HookNames read_hook_names(const json& h) {
    std::string list = h.is_string() ? h.get<std::string>() : "";
    // Whitespace goes from inside the names too: "a, b c,,a" gives the names "a" and "bc".
    std::erase_if(list, [](char c) { return whitespace.find(c) != std::string_view::npos; });
    const auto pieces = split(list, ",");
    HookNames names(pieces.begin(), pieces.end());
    names.erase("");
    return names;
}

/// It goes back to the server as it is. One that no address can carry would fail every refresh,
/// and so keep its document in use for good.
std::string read_version(const json& row) {
    constexpr std::size_t longest = 256;
    const std::string version = as_text(member(row, "v")).value_or("0");
    // Leaves out spaces, control characters and bytes beyond ASCII, whether `char` is signed or
    // not.
    const auto is_graphic = [](char c) { return c > ' ' && c <= '~'; };
    return version.size() <= longest && std::all_of(version.begin(), version.end(), is_graphic)
               ? version
               : "0";
}

/// Older versions of the game read the same document, so a network's plain key may be theirs.
void remap_legacy_key(json& row) {
    // A copy, because `row["p"]` changes below while the tests must still see the old key.
    // Otherwise a "superawesome2" that has just become "superawesome" could be mistaken for the
    // plain key.
    const json p = row["p"];
    const auto rename = [&](const char* key) {
        row["p_orig"] = p;
        row["p"] = key;
    };
    // The plain key gets a suffix and no `p_orig`: "mobvista" becomes "mobvista_disabled", while
    // "mobvista3" takes over the name "mobvista".
    if (p == "mobvista" || p == "superawesome") row["p"] = p.get<std::string>() + "_disabled";
    if (p == "mobvista3") rename("mobvista");
    if (p == "superawesome2") rename("superawesome");

    // A chartboost row with a `tid` is really one of our house ads. Its `tid` replaces both `pid`
    // and `sid`, whatever they held.
    const std::string house_app_id = text_of(member(row, "tid"));
    if (p == "chartboost" && !house_app_id.empty()) {
        rename("tovaro");
        row["pid"] = house_app_id;
        row["sid"] = house_app_id;
    }
}

void merge_par(json& row) {
    const std::string text = text_of(member(row, "par"));
    if (text.empty()) return;  // as most rows have it, and no table at all
    const auto par = decode_table(text);
    if (!par || !par->is_object()) return;
    for (const auto& [key, value] : par->items()) {
        // The row's own members win. If `par` holds `cap` 3 and `pr` 9, a row with `pr` 2 and no
        // `cap` gets the cap of 3 and keeps its 2.
        if (!is_set(member(row, key))) row[key] = value;
    }
}

/// Written as JSON, so that the text "2" and the number 2 stay apart.
std::optional<std::string> read_group(const json& mid) {
    // The number 0 means no group, but the text "0" is dumped with its quotes and makes one.
    if (mid.is_null() || mid == 0) return std::nullopt;
    return mid.is_number() ? as_text(mid) : mid.dump();
}

Hook read_hook(const json& row) {
    const auto text = [&](std::string_view key) { return as_text(member(row, key)); };
    // `fpe` is compared with the JSON number 1, so the text "1" leaves it false, while `s` goes
    // through `number_of`.
    Hook hook{.pid = text("pid"),
              .sid = text("sid"),
              .tid = text("tid"),
              .yAlign = text("yAlign"),
              .size = text("size"),
              .url_params = text("url_params"),
              .p = text("p").value_or(""),
              .p_orig = text("p_orig").value_or(""),
              .ty = text("ty").value_or(""),
              .pr = number_of(member(row, "pr")).value_or(last_place),
              .cap = number_of(member(row, "cap")).value_or(Hook::default_cap),
              .s = number_of(member(row, "s")) == 1,
              .fpe = member(row, "fpe") == 1,
              .mid = read_group(member(row, "mid"))};
    // Hook names are not listed anywhere in the row: a member counts as one when its value holds
    // either limit, as in "change_scene" with a `shows_per_day` of 3.
    for (const auto& [name, value] : row.items()) {
        const ShowLimits limits{number_of(member(value, "shows_per_day")),
                                number_of(member(value, "shows_per_hour"))};
        if (limits.shows_per_day || limits.shows_per_hour) hook.limits[name] = limits;
    }
    return hook;
}

SettingsDocument::Row read_row(json& row) {
    remap_legacy_key(row);
    // Taken after the remapping, so that house ads start with their replaced ids, and before `par`
    // can fill in others.
    InitParams ids{.pid = as_text(member(row, "pid")),
                   .sid = as_text(member(row, "sid")),
                   .tid = as_text(member(row, "tid"))};
    merge_par(row);
    return {read_hook(row), std::move(ids)};
}

}  // namespace

bool validate_settings(json& document, const Settings& build) {
    const std::string store = name_of(build.targetPlatform);
    if (member(document, "a") != build.more_games_app_id) return false;
    if (!member(member(document, "s"), store).is_array()) return false;

    // One incomplete row makes the whole document invalid. An empty list is valid and gives no
    // rows.
    for (json& row : document["s"][store]) {
        for (const char* key : {"p", "pid", "pr", "ty"}) {
            if (!is_set(member(row, key))) return false;
        }
        // The text "3" becomes the number 3. A `pr` without a number is left as it is, and
        // `read_hook` puts that row last.
        if (const auto priority = number_of(row["pr"])) row["pr"] = *priority;
    }
    return true;
}

SettingsDocument SettingsDocument::read(json document, const Settings& build) {
    SettingsDocument result{.valid = validate_settings(document, build),
                            .uh = number_of(member(document, "uh")).value_or(0)};
    if (!result.valid) return result;

    // An empty optional compares as less than 0, so a missing `tba` keeps the default just as zero
    // or a negative one does.
    if (const auto tba = number_of(member(document, "tba")); tba > 0) result.tba = *tba;
    result.eu = as_text(member(document, "eu")) == "1";
    result.hook_names = read_hook_names(member(document, "h"));

    json& rows = document["s"][name_of(build.targetPlatform)];
    // The first row's `v` speaks for the whole document.
    if (!rows.empty()) result.version = read_version(rows.front());
    result.rows.reserve(rows.size());
    for (json& row : rows) result.rows.push_back(read_row(row));
    return result;
}

}  // namespace dovrana
