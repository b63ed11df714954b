/*
 * Decides whether the stored list of games will do or the server has to be asked, then fetches
 * missing pictures one by one and shows a Banner as soon as it can. init() leads to load_data(),
 * which either goes straight to generate() or requests the list; on_list() stores it and starts
 * the chain of downloads. The Banner reads its lists back through this class. view_ tells whether
 * the module is active, and answers that come after destroy() check it before they show anything
 * or go on.
 */
#include "services/promotion/banner_promotion.hpp"

#include "platform/ad_plugins.hpp"
#include "services/promotion/banner.hpp"
#include "toolkit/server.hpp"
#include "toolkit/stored_values.hpp"
#include "toolkit/strings.hpp"
#include "toolkit/widgets/lib_loading.hpp"

#include <nlohmann/json.hpp>

namespace dovrana {
namespace {

constexpr const char* list_file = "crosspromo.json";
constexpr const char* version_file = "crosspromo_version.json";
constexpr Duration download_spacing = 1000ms;

}  // namespace

BannerPromotion::BannerPromotion(Context& context)
    : Actor(context.engine()),
      context_(context),
      rotate_time_(context.tovaro_settings.crosspromo_rotate_time) {}

void BannerPromotion::init(const Params& params) {
    // Clears params_ as well, so the new ones can be stored only afterwards.
    destroy();
    // Must come before a list is read, since read_list() filters by the installed packages.
    read_installed_packages();
    params_ = params;
    const std::string target = name_of(context_.tovaro_settings.targetPlatform);
    default_list_ = read_list(resource("crosspromo_" + target + ".json"), Directory::resources);
    view_ = (params.parent_group ? *params.parent_group : engine().stage.root).new_group();
    dots_ = lib_loading::new_loading_dots(*view_, context_, {.cnt = 5});
    load_data();
}

void BannerPromotion::openDownloadURL(const Item& item) {
    // An item that holds a place in the list instead of an address is ignored.
    if (const auto* address = std::get_if<std::string>(&item)) open_store_page(context_, *address);
}

void BannerPromotion::destroy() {
    // Also stops the wait before the next download, so the chain of pictures ends here.
    cancel_timer();
    if (view_) view_->destroy();
    params_ = {};
    installed_.clear();
    default_list_.clear();
}

void BannerPromotion::read_installed_packages() {
    const Settings& settings = context_.tovaro_settings;
    const bool android = operating_system_of(settings.targetPlatform) == OperatingSystem::android;
    if (!android || !settings.native_build) return;
    const auto packages = context_.platform().plugins.ads->installed_packages();
    if (!packages) return;

    const auto pieces = my_split(*packages, ";");
    installed_ = {pieces.begin(), pieces.end()};
    // An empty entry would match a store address with nothing after its "=".
    installed_.erase("");
    context_.utils.logEvent("crosspromo_v2", "installed_apps", std::to_string(pieces.size() - 1));
}

GamesList BannerPromotion::filter_installed(GamesList games) const {
    const auto is_installed = [this](const PromotedGame& game) {
        const auto pieces = split(game.url_store, "=");
        // The package is what follows the first "=": "details?id=a.b" gives "a.b". An address
        // without "=" counts as not installed.
        return pieces.size() >= 2 && installed_.contains(pieces[1]);
    };
    // If the player has all of the games, the list is kept whole, so that there is still something
    // to show.
    if (!std::all_of(games.begin(), games.end(), is_installed)) std::erase_if(games, is_installed);
    return games;
}

GamesList BannerPromotion::read_list(const std::string& file, Directory directory) const {
    const auto list = context_.utils.readTable(file, directory);
    if (!list) return {};
    return filter_installed(read_lists_.games_of(directory, file, list));
}

GamesList BannerPromotion::cached_list() const {
    return read_list(list_file, Directory::documents);
}

/// The server may give one of the default games a new picture, which then has to be fetched.
bool BannerPromotion::is_bundled(const PromotedGame& game) const {
    const auto same_app = [&](const PromotedGame& each) { return each.app_id == game.app_id; };
    return std::any_of(default_list_.begin(), default_list_.end(), same_app) &&
           context_.utils.fileExists(resource(icons.name_of(game)), Directory::resources);
}

bool BannerPromotion::has_image(const PromotedGame& game) const {
    return is_bundled(game) || icons.has(context_, game);
}

BannerPromotion::Version BannerPromotion::read_version() {
    const auto stored = context_.utils.loadTable(version_file);
    if (!stored) return {};
    // Reading the version also sets the rotation time, which is why load_data() calls this before
    // a banner is made.
    set_rotate_time(member(*stored, "rotate_time"));
    return {number_of(member(*stored, "version")).value_or(0),
            as_date(number_of(member(*stored, "last_update"))).value_or(0)};
}

void BannerPromotion::save_version(const nlohmann::json& answer) {
    // The stored version is read only when the answer has none.
    const auto given = number_of(member(answer, "version"));
    // read_version() overwrites rotate_time_, so the answer's own time has to be set after this
    // line.
    const double version = given ? *given : read_version().version;
    set_rotate_time(member(answer, "rotate_time"));
    context_.utils.saveTable(
        {{"version", version}, {"last_update", context_.now()}, {"rotate_time", rotate_time_}},
        version_file);
}

void BannerPromotion::set_rotate_time(const nlohmann::json& seconds) {
    const double given = number_of(seconds).value_or(0);
    // 0.5 becomes 1, and more than a day becomes a day. Missing, zero or negative values fall back
    // to the settings.
    rotate_time_ = given > 0 ? std::clamp<double>(given, 1, seconds_per_day)
                             : context_.tovaro_settings.crosspromo_rotate_time;
}

void BannerPromotion::load_data() {
    const Version stored = read_version();
    const GamesList games = cached_list();
    // The order matters. Without a list, version 0 is sent, since a stored version could keep the
    // server from sending the list. With a list, the stored version goes along, and a missing
    // version file has last_update 0, which counts as too old.
    if (games.empty()) {
        log("datafile missing, download it");
        get_remote_data(true);
    } else if (context_.now() >= stored.last_update + seconds_per_day) {
        log("data too old, check remote version");
        get_remote_data(false);
    } else if (!check_download(games)) {
        log("data is missing, download new");
        get_remote_data(false);
    } else {
        generate();
    }
}

bool BannerPromotion::check_download(const GamesList& games) const {
    // Stops at the first game without a picture, so the log names just that one.
    return std::all_of(games.begin(), games.end(), [this](const PromotedGame& game) {
        const bool present = has_image(game);
        if (!present) log("missing image for: " + game.app_id);
        return present;
    });
}

void BannerPromotion::get_remote_data(bool force) {
    if (context_.tovaro_settings.more_games_app_id.empty()) return;
    const double version = force ? 0 : read_version().version;
    engine().network.get(*this, list_request(context_, "crosspromo.php", version),
                         [this](const HttpResponse& response) { on_list(response); });
}

void BannerPromotion::on_list(const HttpResponse& response) {
    if (response.is_error()) {
        log("CROSSPROMO data download error!");
        return generate();
    }
    const auto answer = decode_answer(response);
    if (!answer) return remove_dots();

    // A version without its list would stop the server from sending that list again.
    if (!save_local_data(member(*answer, "games"))) return generate();
    save_version(*answer);
    // Read back from the file rather than taken from the answer: the server may have sent no new
    // list, and reading filters out installed games, whose pictures are then not fetched.
    chain_ = cached_list();
    chain_index_ = 0;
    download_next();
}

bool BannerPromotion::save_local_data(const nlohmann::json& games) {
    // An empty list means there is nothing to store and leaves the old file in place. Only a
    // failed write gives false.
    return games_from(games).empty() || context_.utils.saveTable(games, list_file);
}

void BannerPromotion::download_next() {
    // A download from before a destroy() and a new init() may still be running; its on_image()
    // then carries on with the new chain.
    if (download_.running()) return log("download already in progress...");
    while (chain_index_ < chain_.size()) {
        // The index moves on before the download starts, so the next call resumes behind this
        // game. If the first of three has its picture, the banner appears at once, the second is
        // requested, and the index waits at 2 for the third.
        const PromotedGame& game = chain_[chain_index_++];
        if (!has_image(game)) {
            download_ = icons.download(
                context_, *this, game,
                [this, game](const HttpResponse& response) { on_image(game, response); });
            return;
        }
        if (!banner_) generate();
    }
}

/// A picture that the server lacks does not hold up the ones after it.
void BannerPromotion::on_image(const PromotedGame& game, const HttpResponse& response) {
    // A failed request ends the chain and shows what is there; any other answer leads on to the
    // next game.
    if (response.is_error()) return generate();
    if (icons.has(context_, game)) log("Success: " + game.icon_address(context_.density.suffix));
    if (banner_) {
        banner_->update_data();
    } else {
        generate();
    }
    cancel_timer();
    // Without a view the picture just received stays stored, but no further one is requested.
    if (view_) after(main_timer, download_spacing, [this] { download_next(); });
}

void BannerPromotion::generate() {
    if (!view_) return;
    // Removes the loading dots along with any earlier banner.
    view_->clear();
    banner_ = view_->add<Banner>(context_, *this, params_.title_offset_y);
}

void BannerPromotion::remove_dots() {
    if (dots_) dots_->destroy();
}

// A callback takes over completely; the store page is opened from here only when there is none.
void BannerPromotion::choose(const std::string& url) {
    // A copy, since the callback may destroy the module.
    if (const auto callback = params_.item_callback) return callback(url);
    openDownloadURL(url);
}

void BannerPromotion::log(std::string_view message) const {
    untimed_debug_log(context_, "CROSSPROMO_V2", message);
}

}  // namespace dovrana
