/*
 * Turns a list of promoted games, from JSON or from a stored key-value table, into checked records
 * and back, and fetches, finds and removes their pictures. Both readers pass their entries through
 * `add_game`, so a cached list meets the same limits as a fresh one. To store a list, call
 * `keep_storable` first and `to_key_values` after it. The file name of a picture comes from its
 * address and a density suffix, and downloading, looking up and discarding must use the same
 * suffix to mean the same file.
 */
#include "services/promotion/games_list.hpp"

#include "platform/ascii.hpp"
#include "toolkit/context.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace dovrana {
namespace {

constexpr std::size_t most_games = 50;
constexpr std::size_t longest_field = 1000;
constexpr std::int64_t most_pixels = 1 << 20;

struct Field {
    const char* key;
    std::string PromotedGame::*text;
};

// This one table drives reading, the length check, the separator check and writing. The keys are
// also those of stored lists: rename "url_icon" and a cached game reads it as empty, which leaves
// the game out.
constexpr std::array fields{
    Field{"app_id", &PromotedGame::app_id},
    Field{"app_name", &PromotedGame::app_name},
    Field{"url_store", &PromotedGame::url_store},
    Field{"url_icon", &PromotedGame::url_icon},
    Field{"url_icon_hd", &PromotedGame::url_icon_hd},
    Field{"url_icon_xhd", &PromotedGame::url_icon_xhd},
};

// At most the last five characters are compared, in lower case: "Icon.PNG" gives "n.png" and
// passes. The `min` keeps a shorter name from wrapping the start of `substr` around.
bool is_image_name(std::string_view name) {
    constexpr std::size_t longest_kind = std::string_view(".jpeg").size();
    const std::string end =
        ascii::lower(name.substr(name.size() - std::min(name.size(), longest_kind)));
    return is_plain_file_name(name) &&
           (end.ends_with(".png") || end.ends_with(".jpg") || end.ends_with(".jpeg"));
}

/// `read` gives the text of a field by its key.
template <class Read>
void add_game(GamesList& games, Read read) {
    // Only accepted games count towards the fifty, so a refused entry takes no place.
    if (games.size() == most_games) return;
    PromotedGame game;
    for (const Field& field : fields) {
        game.*field.text = read(field.key);
        if ((game.*field.text).size() > longest_field) return;
    }
    // A missing density address falls back to `url_icon`, so that one alone is required. A bad
    // name at any density drops the whole game, even if this device would never fetch it.
    for (const char* suffix : {"", "-hd", "-xhd"}) {
        if (!is_image_name(game.icon_name(suffix))) return;
    }
    games.push_back(std::move(game));
}

/// The key-value format reads a text of digits back as a number.
std::string stored_text(const KeyValues::Value& value) {
    if (const double* number = std::get_if<double>(&value)) return format_number(*number);
    const auto* text = std::get_if<std::string>(&value);
    return text ? *text : "";
}

/// Letter by letter, since taking one separator out may put another together.
std::string without_separators(std::string_view text) {
    // For example, "<<=>=>" first shrinks to "<" when its inner separator closes, and the
    // remaining "=>" then completes another, which leaves nothing.
    std::string kept;
    kept.reserve(text.size());
    for (const char c : text) {
        if (c == ':' || c == '~') continue;
        kept += c;
        // Only the letter just added can close a separator.
        if (c == '>' && kept.ends_with("<=>")) kept.resize(kept.size() - 3);
    }
    return kept;
}

/// Whether `without_separators` would change the text.
bool has_separators(std::string_view text) {
    return text.find_first_of(":~") != std::string_view::npos ||
           text.find("<=>") != std::string_view::npos;
}

}  // namespace

const std::string& PromotedGame::icon_address(std::string_view suffix) const {
    // A missing "-xhd" address falls back to `url_icon`, not to the "-hd" one.
    if (suffix == "-xhd" && !url_icon_xhd.empty()) return url_icon_xhd;
    if (suffix == "-hd" && !url_icon_hd.empty()) return url_icon_hd;
    return url_icon;
}

std::string PromotedGame::icon_name(std::string_view suffix) const {
    const std::string& address = icon_address(suffix);
    // Without a slash `rfind` gives `npos`, and adding one wraps to 0, so the whole address is the
    // name.
    return address.substr(address.rfind('/') + 1);
}

GamesList games_from(const nlohmann::json& list) {
    GamesList games;
    if (!list.is_array()) return games;
    for (const auto& entry : list) {
        add_game(games, [&](const char* key) { return text_of(member(entry, key)); });
    }
    return games;
}

GamesList games_from(const KeyValues& table) {
    GamesList games;
    for (const auto& entry : table.tables) {
        add_game(games, [&members = entry.second](const char* key) {
            const auto found = members.find(key);
            return found == members.end() ? "" : stored_text(found->second);
        });
    }
    return games;
}

// Names are cleaned before the check, or a mere colon in a name would cost the game its place.
// Addresses are not cleaned, since a changed address would lead elsewhere.
void keep_storable(GamesList& games) {
    for (PromotedGame& game : games) {
        if (has_separators(game.app_name)) game.app_name = without_separators(game.app_name);
    }
    std::erase_if(games, [](const PromotedGame& game) {
        return std::any_of(fields.begin(), fields.end(), [&game](const Field& field) {
            return has_separators(game.*field.text);
        });
    });
}

KeyValues to_key_values(const GamesList& games) {
    KeyValues table;
    double index = 0;
    for (const PromotedGame& game : games) {
        KeyValues::Members& members = table.tables[++index];
        for (const Field& field : fields) {
            const std::string& text = game.*field.text;
            // A field left out reads back as empty text, so nothing is lost.
            if (!text.empty()) members.emplace(field.key, text);
        }
    }
    return table;
}

HttpRequest list_request(const Context& context, const std::string& script, double version) {
    const Settings& settings = context.tovaro_settings;
    return server_request(
        context, "hosts.web",
        "/cooking_games/" + script + "?store=" + name_of(settings.targetPlatform) +
            "&app=" + settings.more_games_app_id + "&version=" + format_number(version));
}

std::string IconStore::name_of(const PromotedGame& game, std::string_view suffix) const {
    return std::string(prefix) + game.icon_name(suffix);
}

bool IconStore::has(const Context& context, const PromotedGame& game) const {
    return context.utils.fileExists(name_of(game, context.density.suffix));
}

// Uses the suffix that `has` uses; with another one `has` would still find the bad picture.
void IconStore::discard(const Context& context, const PromotedGame& game) const {
    context.platform().files.remove(name_of(game, context.density.suffix));
}

TaskHandle IconStore::download(Context& context, Owner& owner, const PromotedGame& game,
                               std::function<void(const HttpResponse&)> answered) const {
    constexpr std::string_view listed_folder = "/icons/";
    std::string address = game.icon_address(context.density.suffix);
    // With the folder "/a/" and the prefix "p_", "host/icons/x.png" becomes "host/a/p_x.png". An
    // address without "/icons/" is fetched as it is.
    if (const std::size_t at = address.find(listed_folder); at != std::string::npos) {
        address.replace(at, listed_folder.size(), std::string(server_folder).append(prefix));
    }
    return context.engine().network.get(
        owner, {context.tovaro_settings.network_mode + address},
        [&context, name = name_of(game, context.density.suffix),
         answered = std::move(answered)](HttpResponse response) {
            if (!keep_if_picture(context, name, response, most_pixels)) {
                response.error = "cannot store " + name;
            }
            if (answered) answered(response);
        });
}

void open_store_page(Context& context, const std::string& address) {
    if (address.empty()) return;
    const bool windows = context.tovaro_settings.targetPlatform == Target::windows;
    context.system().open_url((windows ? "zune:" : "https://") + address);
}

}  // namespace dovrana
