#pragma once

#include "engine/task.hpp"
#include "platform/files.hpp"
#include "platform/http.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace dovrana {

class Context;
class Owner;
struct KeyValues;

/// One of our other games. Its addresses have no scheme.
struct PromotedGame {
    std::string app_id;
    std::string app_name;
    std::string url_store;
    std::string url_icon;
    std::string url_icon_hd;
    std::string url_icon_xhd;

    /// The picture to fetch for a density suffix.
    const std::string& icon_address(std::string_view suffix) const;

    /// The name of the file that is fetched. It is shown by the name for no suffix.
    std::string icon_name(std::string_view suffix = "") const;
};

using GamesList = std::vector<PromotedGame>;

// Both leave out a game whose pictures have any but a plain image's name, since those become
// files beside the player's saves, and cut an overlong list short.
GamesList games_from(const nlohmann::json& list);
GamesList games_from(const KeyValues& table);

/// The games of the table last read from each file. A list is read again at every step, and the
/// same table stands for the same text of its file: its games are worked out once.
template <class Table>
class ReadLists {
public:
    const GamesList& games_of(Directory directory, const std::string& file,
                              std::shared_ptr<const Table> table) {
        ReadList& last = lists_[{directory, file}];
        if (last.table != table) {
            last.games = games_from(*table);
            last.table = std::move(table);
        }
        return last.games;
    }

private:
    struct ReadList {
        std::shared_ptr<const Table> table;  // held, so that no other table takes its place
        GamesList games;
    };
    std::map<std::pair<Directory, std::string>, ReadList> lists_;
};

/// Leaves the games as the key-value format can hold them: the format's separators are taken out
/// of a game's name, and a game that has them anywhere else is left out.
void keep_storable(GamesList& games);

/// Of games that `keep_storable` has left, in their order.
KeyValues to_key_values(const GamesList& games);

/// Asks a script of the web server, such as "list.php", what has changed since a version.
HttpRequest list_request(const Context& context, const std::string& script, double version);

/// Where a promotion keeps its pictures: on the server, and in the documents.
struct IconStore {
    std::string_view server_folder;  // takes the place of "/icons/"
    std::string_view prefix;         // of the file names

    std::string name_of(const PromotedGame& game, std::string_view suffix = "") const;
    bool has(const Context& context, const PromotedGame& game) const;

    /// For a picture that does not load, so that a later visit fetches it again.
    void discard(const Context& context, const PromotedGame& game) const;

    /// Keeps the answer only if it is a whole picture of a sensible size.
    TaskHandle download(Context& context, Owner& owner, const PromotedGame& game,
                        std::function<void(const HttpResponse&)> answered = {}) const;
};

void open_store_page(Context& context, const std::string& address);

}  // namespace dovrana
