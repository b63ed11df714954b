#pragma once

#include "engine/group.hpp"
#include "platform/files.hpp"
#include "platform/system.hpp"
#include "services/online_services.hpp"
#include "services/promotion/games_list.hpp"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <set>

namespace dovrana {

class Banner;

/// `lib_crosspromo_v2`: keeps the list of our other games and their banners up to date, and shows
/// those that are not installed. Requests outlive `destroy`, and then only fill the cache.
class BannerPromotion : public CrossPromotion, private Actor {
public:
    static constexpr IconStore icons{.server_folder = "/crosspromo/", .prefix = "v2_"};

    explicit BannerPromotion(Context& context);

    std::string lib_version() const override { return "v2"; }
    void init(const Params& params) override;
    void openDownloadURL(const Item& item) override;
    void destroy() override;

private:
    friend class Banner;

    struct Version {
        double version = 0;
        UnixTime last_update = 0;
    };

    static std::string resource(const std::string& name) { return "cross_v2/" + name; }

    void read_installed_packages();
    GamesList filter_installed(GamesList games) const;
    GamesList read_list(const std::string& file, Directory directory) const;
    GamesList cached_list() const;
    const GamesList& default_list() const { return default_list_; }
    bool is_bundled(const PromotedGame& game) const;
    bool has_image(const PromotedGame& game) const;

    Version read_version();
    void save_version(const nlohmann::json& answer);
    void set_rotate_time(const nlohmann::json& seconds);
    Duration rotation_period() const { return std::chrono::duration<double>(rotate_time_); }

    void load_data();
    bool check_download(const GamesList& games) const;
    void get_remote_data(bool force);
    void on_list(const HttpResponse& response);
    bool save_local_data(const nlohmann::json& games);
    void download_next();
    void on_image(const PromotedGame& game, const HttpResponse& response);

    void generate();
    void remove_dots();
    void choose(const std::string& url);
    void log(std::string_view message) const;

    Context& context_;
    Params params_;
    Handle<Group> view_;  // there while the module is active
    Handle<Node> dots_;
    Handle<Banner> banner_;
    std::set<std::string> installed_;
    GamesList default_list_;
    mutable ReadLists<nlohmann::json> read_lists_;
    GamesList chain_;  // the games whose pictures are being fetched, one after the other
    std::size_t chain_index_ = 0;
    TaskHandle download_;
    double rotate_time_;  // seconds
};

}  // namespace dovrana
