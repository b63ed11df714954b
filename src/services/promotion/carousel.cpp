/*
 * Shows a row of icons from the stored list once each game's icon file is present. generate()
 * checks that and otherwise hands over to askForDownload(), which requests the list and starts a
 * poll. check_icons() then returns to generate() when the files have arrived, or falls back to the
 * bundled list after the last check. newApps is shared: newAppsExist() sets it, generate() obeys
 * it, and icons_ready() clears it.
 */
#include "services/promotion/carousel.hpp"

#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/widgets/lib_loading.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr const char* list_file = "crossPromo.data";
constexpr const char* version_file = "crossPromoVersion.data";
constexpr const char* remote_version_file = "crossPromoRemoteVersion.data";
constexpr const char* resource_folder = "cross/";
constexpr IconStore icons{.server_folder = "/new_icons/"};

constexpr Size default_icon_size{96, 130};
constexpr Vec2 dots_place{center_x, -25};
constexpr Duration check_interval = 500ms;
// 20 checks of 500 ms give the download about 10 seconds before the bundled list is shown.
constexpr int most_checks = 20;
// Without a limit, a list that stays out of date because its request keeps failing would send
// generate() and check_icons() round in circles.
constexpr int most_refreshes = 20;
constexpr UnixTime refresh_age = 7 * seconds_per_day;

}  // namespace

Carousel::Carousel(Context& context) : Actor(context.engine()), context_(context) {}

void Carousel::init(const Params& params) {
    destroy();
    params_ = params;
    group_ = (params.parent_group ? *params.parent_group : engine().stage.root).new_group();
    refreshes_ = 0;
    generate();
}

void Carousel::openDownloadURL(const Item& item) {
    const int* index = std::get_if<int>(&item);
    // Places count from 1, so item 1 is the first game of shown_. An address, or a place outside
    // the list, is ignored.
    if (!index || *index < 1 || *index > std::ssize(shown_)) return;
    const PromotedGame& game = *(shown_.begin() + (*index - 1));
    if (game.url_store.empty()) return;
    log("crosspromo:" + game.app_id + ":" + name_of(context_.tovaro_settings.targetPlatform));
    open_store_page(context_, game.url_store);
}

void Carousel::destroy() {
    cancel_timer();
    if (group_) group_->destroy();
    params_ = {};
}

// Judges by the files as they are now; answers to the requests made here count only in a later
// call. Local version 3 against a recent remote version 5 gives true.
bool Carousel::newAppsExist() {
    const auto remote = read_version(remote_version_file);
    const auto local = read_version(version_file);
    const bool remote_is_stale = is_stale(remote);
    if (remote_is_stale) request_version();
    if (!local) {
        // Set before the request, so that the list is stored without fetching its icons: nothing
        // is to be shown yet.
        skip_downloads_ = true;
        request_list();
    }
    // A missing remote file counts as stale, so remote is not dereferenced in that case.
    newApps = !local || (!remote_is_stale && local->version < remote->version);
    return newApps;
}

void Carousel::removeSlideListener() {
    if (row_) row_->stop_inertia();
}

std::optional<Carousel::Version> Carousel::read_version(const std::string& file) const {
    // No file gives no version at all, while an unreadable one gives version 0 with date 0, which
    // is stale.
    if (!context_.utils.fileExists(file)) return std::nullopt;
    const KeyValues stored = context_.load_save.Load(file).value_or(KeyValues{});
    return Version{stored.number("version").value_or(0),
                   as_date(stored.number("last_update")).value_or(0)};
}

void Carousel::write_version(const std::string& file, double version) {
    // The date is that of the writing, so even a version 0 written here counts as recent for the
    // next seven days.
    const auto now = static_cast<double>(context_.now());
    context_.load_save.Save({.values = {{"version", version}, {"last_update", now}}}, file);
}

bool Carousel::is_stale(const std::optional<Version>& stored) const {
    return !stored || context_.now() >= stored->last_update + refresh_age;
}

const GamesList& Carousel::read_list(const std::string& file, Directory directory) const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call.
    static const GamesList none;
    if (!context_.utils.fileExists(file, directory)) return none;
    const auto table = context_.load_save.read(file, directory);
    return table ? read_lists_.games_of(directory, file, table) : none;
}

const GamesList& Carousel::cached_list() const {
    return read_list(list_file, Directory::documents);
}

void Carousel::generate() {
    shown_.clear();
    // The tests run from the strongest reason to the weakest: known new games, no list, an old
    // list, missing icons. Only when none applies is the stored list shown.
    if (newApps) return askForDownload(Fetch::everything);
    // Nothing here writes or reads the list again, so it is read once.
    const GamesList& cached = cached_list();
    if (cached.empty()) return askForDownload(Fetch::everything);
    if (is_stale(read_version(version_file)) && refreshes_ < most_refreshes) {
        ++refreshes_;
        return askForDownload(Fetch::changes);
    }
    if (!icons_ready(cached)) return askForDownload(Fetch::everything);
    shown_ = cached;
    create_cross_slider(Directory::documents);
}

void Carousel::askForDownload(Fetch fetch) {
    // Has to precede request_list(), which reads the version from this file and sends it. Version
    // 0 asks for the list anew, whatever was stored before.
    if (fetch == Fetch::everything) write_version(version_file, 0);
    request_list();
    // generate() can lead here several times in a row, and the dots are made only once.
    if (group_ && !dots_) {
        dots_ = lib_loading::new_loading_dots(*group_, context_, {.cnt = 5});
        dots_->move_to(dots_place);
    }
    checks_ = 0;
    // Leaves a single poll running, with its count starting again at 0.
    cancel_timer();
    every(main_timer, check_interval, most_checks, [this] { check_icons(); });
}

void Carousel::request_list() {
    const auto stored = read_version(version_file);
    if (!stored) write_version(version_file, 0);
    const double version = stored ? stored->version : 0;
    engine().network.get(
        *this, list_request(context_, "list.php", version),
        [this, version](const HttpResponse& response) { on_list(response, version); });
}

void Carousel::on_list(const HttpResponse& response, double asked_version) {
    const auto answer = decode_answer(response);
    // A version without its list would stop the server from sending that list again.
    if (!answer || !store_list(games_from(member(*answer, "games")))) return;
    // An answer without a version keeps the one that was asked with, but the date is renewed, so
    // the list is no longer stale.
    write_version(version_file, number_of(member(*answer, "version")).value_or(asked_version));
    log("server_request:crosspromo:data");
}

void Carousel::request_version() {
    const std::string target =
        "/cooking_games/version.php?store=" + name_of(context_.tovaro_settings.targetPlatform);
    engine().network.get(
        *this, server_request(context_, "hosts.web", target), [this](const HttpResponse& response) {
            const auto answer = decode_answer(response);
            const auto version = answer ? number_of(member(*answer, "version")) : std::nullopt;
            if (!version) return;
            // Goes into a file of its own, leaving the local version untouched for newAppsExist()
            // to compare with.
            write_version(remote_version_file, *version);
            log("server_request:crosspromo:version");
        });
}

/// False only when there was a list and it could not be written.
bool Carousel::store_list(GamesList games) {
    // May leave nothing of a list that was not empty, so it comes before the test for an empty
    // one.
    keep_storable(games);
    if (games.empty()) return true;
    if (!context_.load_save.Save(to_key_values(games), list_file)) return false;
    // The flag holds for one stored list and is reset here.
    if (std::exchange(skip_downloads_, false)) return true;
    for (const PromotedGame& game : games) {
        // No callback is passed: check_icons() finds out by looking for the files.
        if (!icons.has(context_, game)) icons.download(context_, *this, game);
    }
    return true;
}

bool Carousel::icons_ready() {
    return icons_ready(cached_list());
}

bool Carousel::icons_ready(const GamesList& games) {
    const auto has_icon = [this](const PromotedGame& game) { return icons.has(context_, game); };
    // all_of is true for an empty list, hence the separate test.
    if (games.empty() || !std::all_of(games.begin(), games.end(), has_icon)) return false;
    newApps = false;
    return true;
}

void Carousel::check_icons() {
    // When the icons are there this also clears newApps, without which generate() below would ask
    // for the download again.
    const bool ready = icons_ready();
    if (++checks_ == most_checks) {
        const std::string target = name_of(context_.tovaro_settings.targetPlatform);
        shown_ =
            read_list(resource_folder + ("crossPromo_" + target + ".data"), Directory::resources);
        create_cross_slider(Directory::resources);
    } else if (ready) {
        // Stopped first, since generate() may start a new poll, which a later cancel would end.
        cancel_timer();
        generate();
    }
}

void Carousel::create_cross_slider(Directory directory) {
    // The group is gone after destroy(), and then there is nowhere to put a row.
    if (!group_) return;
    group_->clear();
    row_ = group_->add<IconRow>(Size{params_.size_x.value_or(default_icon_size.width),
                                     params_.size_y.value_or(default_icon_size.height)},
                                Vec2{params_.start_x.value_or(center_x), params_.start_y});
    row_->glided = [this](float x) { last_x = x; };

    // Bundled icons lie in a folder of their own, downloaded ones directly in the documents
    // directory.
    const std::string folder = directory == Directory::resources ? resource_folder : "";
    for (int index = 0; const PromotedGame& game : shown_) {
        // The icon keeps its own name: a tap needs nothing of a list that may have changed since.
        const auto tapped = [this, chosen = ++index, name = game.app_name] {
            choose(chosen, name);
        };
        if (!row_->add_icon(folder + game.icon_name(), directory, tapped)) {
            icons.discard(context_, game);
        }
    }
}

void Carousel::choose(int index, const std::string& app_name) {
    context_.sounds.buttonSound();
    context_.utils.logEvent("crosspromo", "crosspromo icon touched", "App name: " + app_name);
    // A copy, since the callback may destroy the module.
    if (const auto callback = params_.item_callback) callback(index);
}

void Carousel::log(const std::string& event_id) {
    context_.utils.log({{"event_id", event_id}});
}

}  // namespace dovrana
